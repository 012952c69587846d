// The legend, drawn by the page from the core's numbers: the palette and the
// colour number of each wavelength (lk_wellenfarben). In colour, the 380–780 nm
// scale of the false colours, and for the pixel under the pointer the arrow from
// the wavelength sent to the one received (leaving the bar into UV or IR); in
// black and white, the brightness scale, grey up to white and beyond it the
// bands of factors above one.
'use strict';

const LEGENDENRAND = 28;

function legendeZeichnen(leinwand, daten, schwarzweiss, probe) {
  const breite = leinwand.clientWidth || 420;
  const skala = window.devicePixelRatio || 1;
  leinwand.width = Math.round(breite * skala);
  leinwand.height = Math.round(64 * skala);
  const k = leinwand.getContext('2d');
  k.setTransform(skala, 0, 0, skala, 0, 0);
  k.clearRect(0, 0, breite, 64);
  if (!daten) return;
  const oben = 20, hoehe = 16, balken = breite - 2 * LEGENDENRAND;
  const farbe = (n) => `rgb(${daten.farben[n] & 0xff},${(daten.farben[n] >> 8) & 0xff},${(daten.farben[n] >>> 16) & 0xff})`;
  for (let i = 0; i < balken; ++i) {
    const anteil = (i + 0.5) / balken;
    const n = schwarzweiss ? Math.floor(anteil * 256) : daten.wellen[Math.floor(anteil * 400)];
    k.fillStyle = farbe(n);
    k.fillRect(LEGENDENRAND + i, oben, 1, hoehe);
  }
  k.strokeStyle = k.fillStyle = '#222';
  k.strokeRect(LEGENDENRAND, oben, balken, hoehe);
  k.font = '11px sans-serif';
  const x = (wert) => LEGENDENRAND + balken * (schwarzweiss ? wert / 256 : (wert - 380) / 400);
  const striche = schwarzweiss
    ? ['×0–1', '×1–2', '×2–3', '×3–4'].map((text, band) => [x(64 * band), text])
    : [400, 500, 600, 700].map((nm) => [x(nm), `${nm} nm`]);
  for (const [x0, text] of striche) {
    k.beginPath();
    k.moveTo(x0, oben - 4);
    k.lineTo(x0, oben);
    k.stroke();
    k.fillText(text, x0 + 2, oben - 6);
  }
  if (!probe) return;
  const mitte = oben + hoehe + 10;
  if (schwarzweiss) {
    if (probe.brightness_factor === undefined) return;
    marke(k, x(probe.colour + 0.5), mitte);
    return;
  }
  if (probe.wavelength_sent === undefined) return;
  const von = x(probe.wavelength_sent), nach = probe.wavelength_received;
  marke(k, von, mitte);
  const ende = nach < 380 ? 4 : nach > 780 ? breite - 4 : x(nach);
  k.beginPath();
  k.moveTo(von, mitte);
  k.lineTo(ende, mitte);
  k.stroke();
  const richtung = ende < von ? 1 : -1;
  k.beginPath();
  k.moveTo(ende, mitte);
  k.lineTo(ende + richtung * 8, mitte - 4);
  k.lineTo(ende + richtung * 8, mitte + 4);
  k.fill();
  if (nach < 380 || nach > 780) k.fillText(nach < 380 ? 'UV' : 'IR', nach < 380 ? 2 : breite - 16, mitte + 14);
}

function marke(k, x, y) {
  k.beginPath();
  k.arc(x, y, 3, 0, 2 * Math.PI);
  k.fill();
}

// The legend's words, as the explorer's legend says them.
function legendentext(schwarzweiss, probe, T) {
  const z = (x, stellen) => Number(x).toFixed(stellen);
  if (schwarzweiss) {
    let text = T('Grau: Helligkeit bis Weiß; heller als Weiß: ×1–2 rot, ×2–3 grün, ×3–4 blau. Relativistisch ist der Helligkeitsfaktor D².',
                 'Grey: brightness up to white; brighter than white: ×1–2 red, ×2–3 green, ×3–4 blue. Relativistically the brightness factor is D².');
    if (probe && probe.brightness_factor !== undefined)
      text += ' ' + T(`Hier: Faktor ${z(probe.brightness_factor, 3)}, Grau ${z(probe.colour_sent / 8, 1)} wird Nummer ${probe.colour}.`,
                      `Here: factor ${z(probe.brightness_factor, 3)}, grey ${z(probe.colour_sent / 8, 1)} becomes number ${probe.colour}.`);
    return text;
  }
  let text = T('Wellenlängen in Falschfarben: grau 380–480 nm, rot 480–580 nm, grün 580–680 nm, blau 680–780 nm; außerhalb schwarz.',
               'Wavelengths in false colours: grey 380–480 nm, red 480–580 nm, green 580–680 nm, blue 680–780 nm; black outside.');
  if (probe && probe.doppler_factor !== undefined && probe.wavelength_sent !== undefined)
    text += ' ' + T(`Hier: D = ${z(probe.doppler_factor, 4)}, ${z(probe.wavelength_sent, 0)} nm → ${z(probe.wavelength_received, 0)} nm.`,
                    `Here: D = ${z(probe.doppler_factor, 4)}, ${z(probe.wavelength_sent, 0)} nm → ${z(probe.wavelength_received, 0)} nm.`);
  return text;
}
