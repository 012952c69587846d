/*
 * Holds the yes and no letter tests, fills every bilingual text pair, turns the stored letter
 * answers into the scene's flags, and resets a parameter set to its defaults. Standardwerte is the
 * entry point. It clears the chosen language, fills the texts, writes the default answer texts and
 * letters, and empties the portrait store. It then sets the numeric values directly and derives
 * the flags through FlagsAusAntworten, which ends by calling ArtAusAntworten. The two flag
 * functions read nothing but the letter answers, so after a letter changes, one of them must be
 * called again for Werte to follow.
 */
#include "Parametersatz.h"

#include "renderer/Portraitbild.h"

namespace lk {

namespace {
// Puts German first and English second, matching the field order of Textpaar, so that operator[]
// returns Englisch only for Sprache::Englisch and Deutsch for every other value.
Textpaar Paar(const QString& deutsch, const QString& englisch)
{
    return Textpaar{deutsch, englisch};
}
} // namespace

// Accepts the German J and the English Y in both cases, whatever language is chosen, so an answer
// typed in either convention reads as yes.
bool IstJa(QChar antwort)
{
    return antwort == u'J' || antwort == u'j' || antwort == u'Y' || antwort == u'y';
}

// Only N and n count as no; any other letter, such as 'x' or a null QChar, is neither yes nor no.
bool IstNein(QChar antwort) { return antwort == u'N' || antwort == u'n'; }

// True for exactly six letters: J, j, Y, y, N, n.
bool IstGueltig(QChar antwort) { return IstJa(antwort) || IstNein(antwort); }

// Assigns every field of Texte, so no text from an earlier language or run survives the call.
void TexteSetzen(Texte& t)
{
    t.TextEingabe = Paar(QStringLiteral(" Eingabe der Parameter "), QStringLiteral(" Input "));
    t.TextVergroesserung = Paar(QStringLiteral(" Vergrößerungsfaktor = "),
                                QStringLiteral(" Factor of magnification = "));
    t.TextEinzelbild = Paar(QStringLiteral(" Soll nur ein einzelnes Bild berechnet werden (j/n)? "),
                            QStringLiteral(" Calculate only a single picture (y/n) ? "));
    t.TextStartnummer = Paar(QStringLiteral(" Startnummer der Bilder "),
                             QStringLiteral(" Starting number of the pictures "));
    t.TextFarbig = Paar(QStringLiteral(" Soll farbig gezeichnet werden (j/n)? "),
                        QStringLiteral(" Draw with colour (y/n) ? "));
    t.TextGross = Paar(QStringLiteral(" Soll ein grosses Bild gezeichnet werden (j/n)? "),
                       QStringLiteral(" Draw a large picture (y/n) ? "));
    t.TextRelativ = Paar(QStringLiteral(" Soll ein relativistisches Bild gezeichnet werden (j/n)? "),
                         QStringLiteral(" Draw a relativistic picture (y/n) ? "));
    t.TextKamera = Paar(QStringLiteral(" Soll die Kamera bewegt werden (j/n)? "),
                        QStringLiteral(" Shall the camera be moved (y/n) ? "));
    t.TextDoppler = Paar(QStringLiteral(" Soll der Doppler-Effekt berücksichtigt werden (j/n)? "),
                         QStringLiteral(" Consider the Doppler effect (y/n) ? "));
    t.TextOrt = Paar(QStringLiteral(" Ort des Portraits relativ zur Kamera (Ursprung im \"Objektiv\"): "),
                     QStringLiteral(" Position of the portrait relativ to the camera (origin in the \"objectiv\"): "));
    t.TextX = Paar(QStringLiteral(" x-Koordinate (Portrait vor der Kam: x < 0): "),
                   QStringLiteral(" x-coordinate (portrait in front of the camera: x < 0): "));
    t.TextY = Paar(QStringLiteral(" y-Koordinate (Portrait links von der Kamera: y < 0): "),
                   QStringLiteral(" y-coordinate (portrait left of the camera: y < 0): "));
    t.TextZ = Paar(QStringLiteral(" z-Koordinate (Portrait unter der Kamera: z < 0): "),
                   QStringLiteral(" z-coordinate (portrait below the camera: z < 0): "));
    t.TextBrennweite = Paar(QStringLiteral(" Abstand zwischen Blende u. Film (Brennweite): "),
                            QStringLiteral(" Distance between aperture and film (focal length): "));
    t.TextNachfuehren = Paar(QStringLiteral(" Soll die Kamera nachgeführt werden (j/n)? "),
                             QStringLiteral(" Turn the camera to the portrait (y/n) ?"));
    t.TextKamerageschw = Paar(QStringLiteral(" Kamerageschwindigkeit als Vielfaches der Lichtgeschwindigkeit: "),
                              QStringLiteral(" Speed of the camera as multiple of the speed of light: "));
    t.TextVx = Paar(QStringLiteral(" Geschwindigkeit in x-Richtung (-1<vx<1): "),
                    QStringLiteral(" Velocity in x-direction (-1<vx<1): "));
    t.TextVy = Paar(QStringLiteral(" Geschwindigkeit in y-Richtung (-1<vy<1): "),
                    QStringLiteral(" Velocity in y-direction (-1<vy<1): "));
    t.TextVz = Paar(QStringLiteral(" Geschwindigkeit in z-Richtung (-1<vz<1): "),
                    QStringLiteral(" Velocity in z-direction (-1<vz<1): "));
    t.TextPortraitgeschw = Paar(QStringLiteral(" Wortgeschwindigkeit als Vielfaches der Lichtgeschwindigkeit: "),
                                QStringLiteral(" Speed of the word as multiple of the speed of light: "));
    t.TextBildname = Paar(QStringLiteral(" Bildname"), QStringLiteral(" Picture´s name"));
    t.TextErzeugung = Paar(QStringLiteral(" Erzeugung der Grafik "), QStringLiteral(" Generation of the picture "));
    t.TextRelDarst = Paar(QStringLiteral(" Relativistische Darstellung "),
                          QStringLiteral(" Relativistic representation "));
    t.TextMitKamera = Paar(QStringLiteral("mit bewegter Kamera! "), QStringLiteral("with moving camera "));
    t.TextMitPortrait = Paar(QStringLiteral("mit bewegtem Portrait! "), QStringLiteral("with moving portrait! "));
    t.TextKlassDarst = Paar(QStringLiteral(" Klassische Darstellung "), QStringLiteral(" Classical presentation "));
    t.TextGeschwVektor = Paar(QStringLiteral(" Koordinaten des Geschw.-Vektors: "),
                              QStringLiteral(" Coordinates of the velocity "));
    t.TextAbbruchESC = Paar(QStringLiteral(" Abbruch mit ESC-Taste !"), QStringLiteral(" Stop with ESC-key ! "));
    t.TextMittelpunkt = Paar(QStringLiteral(" Koordinaten vom Mittelpunkt des Portraits: "),
                             QStringLiteral(" Coordinates of the middle of the portrait: "));
    t.TextBerechnung = Paar(QStringLiteral(" Berechnung des Bildes "),
                            QStringLiteral(" Calculation of the picture "));
    t.TextAbgebrochen = Paar(QStringLiteral(" Berechnung abgebrochen "), QStringLiteral(" Calculation stopped"));
    // The %1 takes the refused speed. The second sentence states the condition that the sum of the
    // three squared components must be below 1.
    t.TextUeberlicht = Paar(QStringLiteral("Die Geschwindigkeit %1 ist nicht kleiner als die Lichtgeschwindigkeit.\n"
                                           "Bitte vx, vy und vz so wählen, dass vx² + vy² + vz² < 1 ist."),
                            QStringLiteral("The speed %1 is not less than the speed of light.\n"
                                           "Please choose vx, vy and vz so that vx² + vy² + vz² < 1."));
    t.TextErsetzen = Paar(QStringLiteral("Die Datei %1 gibt es schon. Ersetzen?"),
                          QStringLiteral("The file %1 already exists. Replace it?"));
}

// Schwarzweiss is the negation of a yes: 'n', 'x' or an unset QChar all give black and white.
void FlagsAusAntworten(Parametersatz& p)
{
    p.Werte.Einzelbild = IstJa(p.AntwortEinzelbild);
    p.Werte.Doppler = IstJa(p.AntwortDoppler);
    p.Werte.Nachfuehren = IstJa(p.AntwortNachfuehren);
    p.Werte.Schwarzweiss = !IstJa(p.AntwortFarbig);
    ArtAusAntworten(p);
}

// Each choice takes its no-side unless its letter is a yes letter; for example, AntwortKamera 'n'
// gives Bewegung::Portrait and AntwortGross 'N' gives Bildgroesse::Klein.
void ArtAusAntworten(Parametersatz& p)
{
    p.Werte.Groesse = IstJa(p.AntwortGross) ? Bildgroesse::Gross : Bildgroesse::Klein;
    p.Werte.Bewegt = IstJa(p.AntwortKamera) ? Bewegung::Kamera : Bewegung::Portrait;
    p.Werte.Art = IstJa(p.AntwortRelativ) ? Darstellung::Relativistisch : Darstellung::Klassisch;
    // This flag tests IstNein rather than the negation of IstJa. With a letter that is neither,
    // such as a null QChar, Einzelbild and AbStartnummer both come out false.
    p.Werte.AbStartnummer = IstNein(p.AntwortEinzelbild);
}

void Standardwerte(Parametersatz& p, Laufzustand& lauf, Portraitbild& portrait)
{
    // Resetting the optional leaves no language chosen, while Sprachantwort further down only
    // presets the answer that the language prompt offers.
    lauf.Sprache.reset();
    TexteSetzen(p.Text);
    p.AntwortStartnummer = QStringLiteral("0");
    p.Werte.Startnummer = 0;
    PortraitLeeren(portrait);

    p.AntwortVergroesserung = QStringLiteral("0.3");
    p.Bildname = QStringLiteral("test.bmp");
    p.AntwortPortraitort = {QStringLiteral("-70"), QStringLiteral("0"), QStringLiteral("0")};
    p.AntwortXMax = QStringLiteral("-200");
    p.AntwortDeltaX = QStringLiteral("10");
    p.AntwortYMin = QStringLiteral("0");
    p.AntwortDeltaY = QStringLiteral("0");
    p.AntwortBrennweite = QStringLiteral("0.025");
    p.AntwortGeschwindigkeit = {QStringLiteral("-0.9"), QStringLiteral("0.0"), QStringLiteral("0.0")};

    // Lowercase German letters, all accepted by IstJa and IstNein. After FlagsAusAntworten these
    // give a moving camera, a relativistic and small picture, colour (Schwarzweiss false), no
    // Doppler, no turning, and a single picture with AbStartnummer false.
    p.AntwortKamera = u'j';
    p.AntwortRelativ = u'j';
    p.AntwortGross = u'n';
    p.AntwortDoppler = u'n';
    p.AntwortNachfuehren = u'n';
    p.AntwortFarbig = u'j';
    p.AntwortEinzelbild = u'j';

    p.Sprachantwort = QStringLiteral("1");

    // The values agree with their answer texts, so a parameter set can be drawn
    // before anyone has answered a prompt (batch rendering).
    p.Werte.Vergroesserung = 0.3;
    p.Werte.Portraitort = {-70, 0, 0};
    p.Werte.Brennweite = 0.025;
    p.Werte.xMax = -200;
    p.Werte.deltax = 10;
    p.Werte.yMin = 0;
    p.Werte.deltay = 0;
    // Both velocities take the same -0.9, 0, 0 because they share AntwortGeschwindigkeit; its
    // speed of 0.9 stays below the speed of light.
    p.Werte.Kamerageschwindigkeit = {-0.9, 0, 0};
    p.Werte.Portraitgeschwindigkeit = {-0.9, 0, 0};
    // Runs last, so that the flags are derived from the letters set above and not from an earlier
    // state of p.
    FlagsAusAntworten(p);
}

} // namespace lk
