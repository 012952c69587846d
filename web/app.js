// The page: keeps the scene's values, sends each change to the worker as a
// wish and shows the frames that come back. Every number of a picture or a
// probe comes from the core in the worker; the page only converts the speed,
// direction and letters into the batch command's keys.
'use strict';

// The desktop's drawing area and header line height, so that the picture equals
// lorentzkamera-render --set Gross=j --set Einzelbild=j --window 800x578.
const LAYOUT = { Breite: 800, Hoehe: 578, Zeilenhoehe: 21 };
const GROBRASTER = 4;
const RUHEZEIT_MS = 200;
// The speed slider runs linearly in rapidity, atanh β, from 0 to β = 0.9999.
const HOECHSTRAPIDITAET = Math.atanh(0.9999);
const REGLERSCHRITTE = 1000;
const VORWAHLEN = [0, 0.3, 0.5, 0.9, 0.99, 0.999];

// The batch command's presets.
const VORGABEN = {
  Vergroesserung: 0.3, Farbig: 'j', Relativ: 'j', Kamera: 'j', Doppler: 'n', Nachfuehren: 'n',
  x: -70, y: 0, z: 0, Brennweite: 0.025, vx: -0.9, vy: 0, vz: 0,
};

const $ = (id) => document.getElementById(id);
let sprache = (navigator.language || 'de').toLowerCase().startsWith('de') ? 'de' : 'en';
const T = (de, en) => (sprache === 'de' ? de : en);

let werte = { ...VORGABEN };
let szenenwahl = -1;
let offeneSzene = null;  // a scene file opened on the page: { name, texte }
let aufnahme = null;     // the flight being recorded

// --- Numbers and letters as the batch command reads them ---------------------

const istJa = (a) => /[jJyY]$/.test(String(a));
function zahl(text) {
  const n = Number(String(text).trim().replace(',', '.'));
  return Number.isFinite(n) ? n : NaN;
}
// As the explorer writes a component: nine decimals.
const neunStellen = (x) => Number(x.toFixed(9));

function kernwerte() {
  const w = {};
  for (const k of ['Farbig', 'Relativ', 'Kamera', 'Doppler', 'Nachfuehren']) w[k] = istJa(werte[k]) ? 1 : 0;
  for (const k of ['Vergroesserung', 'x', 'y', 'z', 'Brennweite', 'vx', 'vy', 'vz']) w[k] = zahl(werte[k]);
  return w;
}

function betrag() {
  const [vx, vy, vz] = ['vx', 'vy', 'vz'].map((k) => zahl(werte[k]));
  return Math.hypot(vx, vy, vz);
}

// --- Scenes ------------------------------------------------------------------

// The prepared scenes, read by the same strict reader as an opened scene file.
const szenen = (self.LK_SZENEN || []).map((d) => ({ datei: d.datei, ...szenendateiLesen(d.text, T) }));

// A scene's keys over the presets; a velocity given in part has 0 for the rest.
function szenenwerte(s) {
  const w = { ...VORGABEN };
  const geschwindigkeit = ['vx', 'vy', 'vz'].some((k) => k in s);
  for (const [k, v] of Object.entries(s)) if (k in w) w[k] = v;
  if (geschwindigkeit) for (const k of ['vx', 'vy', 'vz']) if (!(k in s)) w[k] = 0;
  return w;
}

function szeneWaehlen(i) {
  szenenwahl = i;
  offeneSzene = null;
  werte = i >= 0 ? szenenwerte(szenen[i].schluessel) : { ...VORGABEN };
  richtungAusWerten();
  felderZeigen();
  wuenschen(1);
}

// --- Speed and direction -----------------------------------------------------

let azimut = 180, elevation = 0;
function richtungAusWerten() {
  const [vx, vy, vz] = ['vx', 'vy', 'vz'].map((k) => zahl(werte[k]));
  const b = Math.hypot(vx, vy, vz);
  if (b > 0) {
    azimut = (Math.atan2(vy, vx) * 180) / Math.PI;
    elevation = (Math.asin(Math.max(-1, Math.min(1, vz / b))) * 180) / Math.PI;
  }
}
function geschwindigkeitSetzen(beta) {
  const az = (azimut * Math.PI) / 180, el = (elevation * Math.PI) / 180;
  werte.vx = neunStellen(beta * Math.cos(el) * Math.cos(az));
  werte.vy = neunStellen(beta * Math.cos(el) * Math.sin(az));
  werte.vz = neunStellen(beta * Math.sin(el));
}
const reglerAus = (beta) => Math.round((Math.atanh(Math.min(Math.max(beta, 0), 0.9999)) / HOECHSTRAPIDITAET) * REGLERSCHRITTE);
const betaAus = (regler) => Math.tanh((regler * HOECHSTRAPIDITAET) / REGLERSCHRITTE);

// --- The worker and the newest wish ------------------------------------------

const worker = new Worker(URL.createObjectURL(new Blob([self.LK_WORKER_QUELLE], { type: 'text/javascript' })));
let bereit = false, unterwegs = false, naechster = null, nummer = 0, gezeigt = 0;
let ruhe = null;
let letztesBild = null;  // the last good frame: { bildbreite, bildhoehe }

function wuenschen(grobheit) {
  if (aufnahme) aufnahme.merken(werte);
  naechster = { typ: 'bild', id: ++nummer, werte: kernwerte(), layout: LAYOUT, grobheit, nebeneinander: nebeneinander() };
  senden();
}
// Coarse at once while something is dragged, the exact frame when it rests.
function ziehen() {
  wuenschen(GROBRASTER);
  clearTimeout(ruhe);
  ruhe = setTimeout(() => wuenschen(1), RUHEZEIT_MS);
}
function senden() {
  if (!bereit || unterwegs || !naechster) return;
  unterwegs = true;
  worker.postMessage(naechster);
  naechster = null;
}

worker.onmessage = ({ data }) => {
  if (data.typ === 'bereit') {
    bereit = true;
    worker.postMessage({ typ: 'legende' });
    senden();
    return;
  }
  if (data.typ === 'legende') return legendeLaden(data);
  // A tap has no pointer moving before it: the pinned pixel is the readout's too.
  if (data.typ === 'probe') {
    if (data.zweck === 'tabelle') probeZeigen(data);
    return anzeigeZeigen(data);
  }
  if (data.typ === 'gif') return gifSpeichern(data);
  unterwegs = false;
  if (data.typ === 'bild' && data.id > gezeigt) bildZeigen(data);
  else if (data.typ === 'fehler') meldung(data.text);
  senden();
};
worker.onerror = (e) => meldung(String(e.message || e));

// The core's messages are English; the ones a user meets most often in German.
const KERNMELDUNGEN = {
  'velocity component not less than 1 (the speed of light)':
    'eine Komponente der Geschwindigkeit ist nicht kleiner als 1 (die Lichtgeschwindigkeit)',
  'the portrait stands inside the camera, between the aperture (x = 0) and the film (x = focal length); it must stand in front of it: x < 0':
    'das Portrait steht in der Kamera, zwischen Lochblende (x = 0) und Film (x = Brennweite); es muss vor ihr stehen: x < 0',
};
function meldung(text) {
  const uebersetzt = sprache === 'de' && KERNMELDUNGEN[text] ? KERNMELDUNGEN[text] : text;
  hinweis(text ? T('Kein neues Bild: ', 'No new picture: ') + uebersetzt : '');
}
const hinweis = (text) => { $('meldung').textContent = text; };

// The pictures' canvases: one, or side by side the classical (place 0) and the relativistic (place 1).
const canvas = $('bild');
const leinwaende = [canvas, $('bild2')];
const nebeneinander = () => $('nebeneinander').checked;

function teilbildZeigen(leinwand, t, grobheit) {
  const kontext = leinwand.getContext('2d');
  if (leinwand.width !== t.bildbreite || leinwand.height !== t.bildhoehe) {
    leinwand.width = t.bildbreite;
    leinwand.height = t.bildhoehe;
  }
  const daten = new ImageData(new Uint8ClampedArray(t.rgba), t.breite, t.hoehe);
  if (grobheit === 1) {
    kontext.putImageData(daten, 0, 0);
  } else {
    // A coarse frame: pixel k·i of the exact picture is its pixel i, drawn as a block.
    const klein = new OffscreenCanvas(t.breite, t.hoehe);
    klein.getContext('2d').putImageData(daten, 0, 0);
    kontext.imageSmoothingEnabled = false;
    kontext.drawImage(klein, 0, 0, t.breite * grobheit, t.hoehe * grobheit);
  }
}

function bildZeigen(b) {
  gezeigt = b.id;
  meldung('');
  b.bilder.forEach((t, i) => teilbildZeigen(leinwaende[i], t, b.grobheit));
  $('bilder').classList.toggle('zwei', b.bilder.length === 2);
  letztesBild = b;
  canvas.dataset.bild = b.grobheit === 1 ? 'exakt' : 'grob';
  kopfZeigen();
  letzteDraufsicht = b.bilder[b.bilder.length - 1].draufsicht;
  draufsichtZeichnen($('draufsicht'), letzteDraufsicht, T);
  legendeZeigen();
  const t = b.bilder[0];
  $('lage').textContent = b.grobheit === 1
    ? T(`exaktes Bild, ${t.bildbreite} × ${t.bildhoehe} Pixel, ${b.ms.toFixed(0)} ms`,
        `exact picture, ${t.bildbreite} × ${t.bildhoehe} pixels, ${b.ms.toFixed(0)} ms`)
    : T(`grobes Bild (jedes ${b.grobheit}. Pixel), ${b.ms.toFixed(0)} ms`, `coarse picture (every ${b.grobheit}th pixel), ${b.ms.toFixed(0)} ms`);
}

// --- The header, as the desktop's frame header says it ------------------------

function kopfZeigen() {
  const w = kernwerte();
  const f = (x) => (Number.isFinite(x) ? String(x) : '?');
  const art = w.Relativ
    ? T('Relativistische Darstellung ', 'Relativistic representation ') +
      (w.Kamera ? T('mit bewegter Kamera!', 'with moving camera') : T('mit bewegtem Portrait!', 'with moving portrait!'))
    : T('Klassische Darstellung ', 'Classical presentation ') +
      (w.Kamera ? T('mit bewegter Kamera!', 'with moving camera') : T('mit bewegtem Portrait!', 'with moving portrait!'));
  $('kopf').textContent = [
    art,
    T('Koordinaten des Geschw.-Vektors: ', 'Coordinates of the velocity ') + `(${f(w.vx)}, ${f(w.vy)}, ${f(w.vz)})  β = ${betrag().toFixed(6)}`,
    T('Koordinaten vom Mittelpunkt des Portraits: ', 'Coordinates of the middle of the portrait: ') + `(${f(w.x)}, ${f(w.y)}, ${f(w.z)})`,
  ].join('\n');
}

// --- The probe -----------------------------------------------------------------

const PROBENNAMEN = {
  pixel: ['Pixel', 'pixel', ''],
  hits: ['trifft', 'hits', ''],
  from_camera: ['Licht kommt aus (Kamerasystem)', "light comes from (camera's frame)", ''],
  from_rest: ['… im Ruhesystem des Getroffenen', '… in the rest frame of what it hits', ''],
  aberration: ['Aberration zwischen beiden', 'aberration between the two', '°'],
  velocity: ['Geschwindigkeit des Getroffenen (Kamerasystem)', "velocity of what it hits (camera's frame)", 'c'],
  hit_point: ['Treffpunkt jetzt (Kamerasystem)', "hit point now (camera's frame)", 'm'],
  emission_point: ['dort, als das Licht ausging (Kamerasystem)', "there when the light left (camera's frame)", 'm'],
  light_travel_time_ns: ['Lichtlaufzeit (Kamerasystem)', "light travel time (camera's frame)", 'ns'],
  light_path: ['Lichtweg = Laufzeit · c', 'light path = travel time · c', 'm'],
  doppler_factor: ['Doppler-Faktor D = ν empfangen / ν ausgesandt', 'Doppler factor D = ν received / ν sent', ''],
  wavelength_ratio: ['λ empfangen / λ ausgesandt = 1/D', 'λ received / λ sent = 1/D', ''],
  wavelength_sent: ['Wellenlänge ausgesandt', 'wavelength sent', 'nm'],
  wavelength_received: ['Wellenlänge empfangen', 'wavelength received', 'nm'],
  brightness_factor: ['Helligkeitsfaktor (relativistisch D²)', 'brightness factor (relativistic D²)', ''],
  colour_sent: ['Farbnummer ausgesandt', 'colour number sent', ''],
  colour: ['Farbnummer im Pixel', 'colour number of the pixel', ''],
  light_received: ['empfangenes Licht', 'light received', ''],
};
const LICHTBEREICHE = {
  visible: ['sichtbar', 'visible'],
  'ultraviolet, invisible': ['ultraviolett, unsichtbar', 'ultraviolet, invisible'],
  'infrared, invisible': ['infrarot, unsichtbar', 'infrared, invisible'],
};
const ZIELE = {
  no_ray: ['kein Strahl', 'no ray'], sky: ['nichts (Himmel)', 'nothing (sky)'],
  portrait_front: ['Portrait, Vorderseite', 'portrait, front'], portrait_back: ['Portrait, Rückseite', 'portrait, back face'],
  floor: ['Boden', 'floor'],
};
let letzteProbe = null;

function wertText(schluessel, wert) {
  if (schluessel === 'hits') return T(...ZIELE[wert]);
  if (schluessel === 'light_received') return T(...LICHTBEREICHE[wert]);
  const z = (x) => (Number.isInteger(x) ? String(x) : x.toPrecision(8));
  if (Array.isArray(wert)) return '(' + wert.map(z).join(', ') + ')';
  return typeof wert === 'number' ? z(wert) : String(wert);
}

function probeZeigen(antwort) {
  letzteProbe = antwort;
  const tabelle = $('probe');
  tabelle.replaceChildren();
  if (!antwort || !antwort.probe) return;
  for (const [k, v] of Object.entries(antwort.probe)) {
    const [de, en, einheit] = PROBENNAMEN[k] || [k, k, ''];
    const zeile = tabelle.insertRow();
    zeile.insertCell().textContent = T(de, en);
    zeile.insertCell().textContent = wertText(k, v) + (einheit ? ' ' + einheit : '');
    zeile.title = k;
  }
}

// The pixel under the pointer of a picture's canvas.
function pixelUnter(leinwand, e) {
  const r = leinwand.getBoundingClientRect();
  return {
    spalte: Math.floor(((e.clientX - r.left) / r.width) * leinwand.width),
    zeile: Math.floor(((e.clientY - r.top) / r.height) * leinwand.height),
  };
}
// --- The readout under the pointer, the legend and the top view ---------------

let legendendaten = null, letzteAnzeige = null, letzteDraufsicht = null;
function legendeLaden(daten) {
  legendendaten = daten;
  legendeZeigen();
}
function legendeZeigen() {
  const schwarzweiss = !istJa(werte.Farbig);
  const probe = letzteAnzeige && letzteAnzeige.probe;
  legendeZeichnen($('legende'), legendendaten, schwarzweiss, probe);
  $('legendentext').textContent = legendentext(schwarzweiss, probe, T);
}

// The pixel's numbers from the core's probe, in one line.
function anzeigeText(a) {
  const p = a.probe;
  if (!p) return '';
  const z = (x, stellen) => Number(x).toFixed(stellen);
  const teile = [`${T('Pixel', 'pixel')} ${p.pixel}: ${T(...ZIELE[p.hits])}`];
  if (p.doppler_factor !== undefined) teile.push(`D = ${z(p.doppler_factor, 4)}`);
  if (p.wavelength_received !== undefined)
    teile.push(`λ ${z(p.wavelength_sent, 0)} → ${z(p.wavelength_received, 0)} nm` +
               (p.light_received === 'visible' ? '' : ` (${p.light_received.startsWith('ultra') ? T('ultraviolett', 'ultraviolet') : T('infrarot', 'infrared')})`));
  if (p.brightness_factor !== undefined) teile.push(`${T('Helligkeit', 'brightness')} ×${z(p.brightness_factor, 3)}`);
  if (p.aberration !== undefined) teile.push(`${T('Aberration', 'aberration')} ${z(p.aberration, 2)}°`);
  return teile.join(' · ');
}
function anzeigeZeigen(a) {
  if (a.zweck === 'anzeige') anzeigeUnterwegs = false;
  letzteAnzeige = a;
  $('anzeige').textContent = anzeigeText(a);
  legendeZeigen();
}

// A click or tap pins the probe table; moving the pointer asks for the readout,
// one question at a time.
let anzeigeUnterwegs = false;
leinwaende.forEach((leinwand, platz) => {
  leinwand.addEventListener('click', (e) => {
    if (letztesBild) worker.postMessage({ typ: 'probe', zweck: 'tabelle', platz, ...pixelUnter(leinwand, e) });
  });
  leinwand.addEventListener('pointermove', (e) => {
    if (!letztesBild || anzeigeUnterwegs) return;
    anzeigeUnterwegs = true;
    worker.postMessage({ typ: 'probe', zweck: 'anzeige', platz, ...pixelUnter(leinwand, e) });
  });
});

// --- The fields ----------------------------------------------------------------

function felderZeigen() {
  const b = betrag();
  $('betaRegler').value = reglerAus(b);
  $('beta').value = Number(b.toFixed(6));
  $('azimut').value = Number(azimut.toFixed(1));
  $('elevation').value = Number(elevation.toFixed(1));
  $(istJa(werte.Kamera) ? 'kamera' : 'portrait').checked = true;
  for (const k of ['x', 'y', 'z']) $(k).value = zahl(werte[k]);
  $('brennweite').value = zahl(werte.Brennweite);
  $('vergroesserung').value = zahl(werte.Vergroesserung);
  $('nachfuehren').checked = istJa(werte.Nachfuehren);
  $('relativ').checked = istJa(werte.Relativ);
  $('doppler').checked = istJa(werte.Doppler);
  $('farbig').checked = istJa(werte.Farbig);
  $('szene').value = String(szenenwahl);
  const s = offeneSzene || szenen[szenenwahl];
  $('erklaerung').textContent = s ? T(s.texte['Erklärung'] || '', s.texte.Explanation || '') : '';
}

function texteZeigen() {
  document.documentElement.lang = sprache;
  $('sprache').textContent = sprache === 'de' ? 'EN' : 'DE';
  for (const e of document.querySelectorAll('[data-de]')) e.textContent = e.dataset[sprache];
  const wahl = $('szene');
  wahl.replaceChildren(new Option(T('— eigene Werte —', '— own values —'), '-1'));
  szenen.forEach((s, i) => wahl.add(new Option(`${i + 1}. ${T(s.texte.Titel || s.datei, s.texte.Title || s.datei)}`, String(i))));
  felderZeigen();
  if (letztesBild) kopfZeigen();
  if (letzteProbe) probeZeigen(letzteProbe);
  if (letzteAnzeige) anzeigeZeigen(letzteAnzeige);
  aufnahmeZeigen();
  legendeZeigen();
  draufsichtZeichnen($('draufsicht'), letzteDraufsicht, T);
}

function eigeneWerte() {
  szenenwahl = -1;
  offeneSzene = null;
  $('szene').value = '-1';
  $('erklaerung').textContent = '';
}

$('betaRegler').addEventListener('input', () => {
  geschwindigkeitSetzen(betaAus(Number($('betaRegler').value)));
  $('beta').value = Number(betrag().toFixed(6));
  eigeneWerte();
  ziehen();
});
$('beta').addEventListener('change', () => {
  const b = zahl($('beta').value);
  eigeneWerte();
  if (!(b >= 0)) return meldung(T('β ist keine Zahl ≥ 0', 'β is not a number ≥ 0'));
  if (b >= 1)
    return meldung(T(`Die Geschwindigkeit ${b} ist nicht kleiner als die Lichtgeschwindigkeit.`,
                     `The speed ${b} is not less than the speed of light.`));
  geschwindigkeitSetzen(b);
  $('betaRegler').value = reglerAus(b);
  wuenschen(1);
});
for (const id of ['azimut', 'elevation']) {
  $(id).addEventListener('input', () => {
    const b = betrag();
    azimut = zahl($('azimut').value) || 0;
    elevation = zahl($('elevation').value) || 0;
    geschwindigkeitSetzen(b);
    eigeneWerte();
    ziehen();
  });
}
const feldSchluessel = { x: 'x', y: 'y', z: 'z', brennweite: 'Brennweite', vergroesserung: 'Vergroesserung' };
for (const [id, k] of Object.entries(feldSchluessel)) {
  $(id).addEventListener('input', () => {
    if (!Number.isFinite(zahl($(id).value))) return;
    werte[k] = zahl($(id).value);
    eigeneWerte();
    ziehen();
  });
}
const schalter = { relativ: 'Relativ', doppler: 'Doppler', farbig: 'Farbig', nachfuehren: 'Nachfuehren' };
for (const [id, k] of Object.entries(schalter)) {
  $(id).addEventListener('change', () => {
    werte[k] = $(id).checked ? 'j' : 'n';
    eigeneWerte();
    wuenschen(1);
  });
}
for (const id of ['kamera', 'portrait']) {
  $(id).addEventListener('change', () => {
    werte.Kamera = $('kamera').checked ? 'j' : 'n';
    eigeneWerte();
    wuenschen(1);
  });
}
$('szene').addEventListener('change', () => szeneWaehlen(Number($('szene').value)));
$('nebeneinander').addEventListener('change', () => wuenschen(1));

// --- Scene files and flights ---------------------------------------------------

$('szeneOeffnen').addEventListener('click', () => $('szenendatei').click());
$('szenendatei').addEventListener('change', async () => {
  const datei = $('szenendatei').files[0];
  $('szenendatei').value = '';
  if (!datei) return;
  try {
    const s = szenendateiLesen(await datei.text(), T);
    szenenwahl = -1;
    offeneSzene = { name: datei.name, texte: s.texte };
    werte = szenenwerte(s.schluessel);
    richtungAusWerten();
    felderZeigen();
    hinweis('');
    wuenschen(1);
  } catch (fehler) {
    hinweis(`${datei.name}: ${fehler.message}`);
  }
});
$('szeneSpeichern').addEventListener('click', () => {
  const texte = offeneSzene ? offeneSzene.texte : szenenwahl >= 0 ? szenen[szenenwahl].texte : {};
  herunterladen(new Blob([szenendateiSchreiben(werte, texte)], { type: 'text/plain' }), T('szene.ini', 'scene.ini'));
});
$('aufnehmen').addEventListener('click', () => {
  if (!aufnahme) {
    aufnahme = flugaufnahme(werte);
  } else {
    herunterladen(new Blob([aufnahme.text()], { type: 'text/plain' }), T('flug.flug', 'flight.flug'));
    aufnahme = null;
  }
  aufnahmeZeigen();
});
function aufnahmeZeigen() {
  $('aufnehmen').textContent = aufnahme ? T('Aufnahme beenden und speichern', 'Stop and save the flight')
                                        : T('Flug aufnehmen', 'Record a flight');
  $('aufnehmen').classList.toggle('laeuft', Boolean(aufnahme));
}
$('sprache').addEventListener('click', () => {
  sprache = sprache === 'de' ? 'en' : 'de';
  texteZeigen();
});
function herunterladen(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}
$('png').addEventListener('click', () => leinwaende[nebeneinander() ? 1 : 0].toBlob((blob) => herunterladen(blob, T('bild.png', 'picture.png')), 'image/png'));
// The GIF comes from the worker's core: the bytes lorentzkamera-render --no-labels writes.
$('gif').addEventListener('click', () => {
  if (!letztesBild || letztesBild.grobheit !== 1)
    return hinweis(T('Das exakte Bild ist noch nicht fertig.', 'The exact picture is not finished yet.'));
  // Side by side, the relativistic picture.
  worker.postMessage({ typ: 'gif', platz: letztesBild.bilder.length - 1 });
});
function gifSpeichern(antwort) {
  if (!antwort.bytes) return hinweis(antwort.text);
  herunterladen(new Blob([antwort.bytes], { type: 'image/gif' }), T('bild.gif', 'picture.gif'));
}

VORWAHLEN.forEach((b, i) => {
  const knopf = document.createElement('button');
  knopf.type = 'button';
  knopf.textContent = String(b);
  knopf.title = T(`Taste ${i}`, `key ${i}`);
  knopf.addEventListener('click', () => vorwahl(i));
  $('vorwahlen').append(knopf);
});
function vorwahl(i) {
  geschwindigkeitSetzen(VORWAHLEN[i]);
  eigeneWerte();
  felderZeigen();
  wuenschen(1);
}
document.addEventListener('keydown', (e) => {
  if (e.target instanceof HTMLInputElement && e.target.type !== 'range' && e.target.type !== 'checkbox' && e.target.type !== 'radio') return;
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  if (e.key >= '0' && e.key <= '5') vorwahl(Number(e.key));
});

// Start with the first prepared scene's neighbour: the approach at 0.9 c.
texteZeigen();
const start = new URLSearchParams(location.search).get('szene');
szeneWaehlen(start !== null ? Number(start) - 1 : Math.min(1, szenen.length - 1));
