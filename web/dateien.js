// Scene files and flights in the forms lorentzkamera-render reads. A scene file
// is its parameter file: one KEY=VALUE a line, empty lines and lines starting
// with ";" or "#" as comments ("; Title: …" and "; Explanation: …" give the
// scene's texts), "[General]" allowed. The reader is strict: a line it cannot
// read, an unknown or repeated key, or a value of the wrong kind is refused with
// the line's number, and the page keeps what it had. A flight has one key frame a
// line: the time in seconds, then the keys that change then.
'use strict';

// The parameter file's keys and how each value is read.
const SZENENSCHLUESSEL = {
  Vergroesserung: 'zahl', Einzelbild: 'buchstabe', Startnummer: 'ganzzahl', Farbig: 'buchstabe',
  Gross: 'buchstabe', Relativ: 'buchstabe', Kamera: 'buchstabe', Doppler: 'buchstabe',
  x: 'zahl', y: 'zahl', z: 'zahl', Brennweite: 'zahl', Nachfuehren: 'buchstabe',
  xMax: 'zahl', deltax: 'zahl', yMin: 'zahl', deltay: 'zahl', vx: 'zahl', vy: 'zahl', vz: 'zahl', Bildname: 'text',
};
// What the page sets; the command's large single picture of the same answers.
const SEITENSCHLUESSEL = ['Vergroesserung', 'Farbig', 'Relativ', 'Kamera', 'Doppler', 'x', 'y', 'z', 'Brennweite',
  'Nachfuehren', 'vx', 'vy', 'vz'];
const TEXTSCHLUESSEL = { Titel: 'Titel', Title: 'Title', 'Erklärung': 'Erklärung', Explanation: 'Explanation' };

function wertPruefen(art, wert) {
  switch (art) {
    case 'zahl': return /^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$/.test(wert);
    case 'ganzzahl': return /^[+-]?\d+$/.test(wert);
    case 'buchstabe': return /[jJyYnN]$/.test(wert);
    default: return true;
  }
}

// The keys and texts of a scene file's text; throws an Error naming the line.
function szenendateiLesen(text, T) {
  const szene = { schluessel: {}, texte: {} };
  const zeileVon = {};
  text.replace(/^\uFEFF/, '').split(/\r?\n/).forEach((roh, i) => {
    const zeile = roh.trim();
    const nummer = i + 1;
    const fehler = (de, en) => new Error(T(`Zeile ${nummer}: ${de}`, `line ${nummer}: ${en}`));
    if (zeile.startsWith(';')) {
      const m = /^;\s*([^:]+):\s*(.*)$/.exec(zeile);
      if (m && m[1].trim() in TEXTSCHLUESSEL) szene.texte[m[1].trim()] = m[2].trim();
      return;
    }
    if (!zeile || zeile.startsWith('#') || zeile === '[General]') return;
    if (zeile.startsWith('[')) throw fehler(`unbekannter Abschnitt ${zeile}`, `unknown section ${zeile}`);
    const gleich = zeile.indexOf('=');
    if (gleich < 0) throw fehler(`kein SCHLÜSSEL=WERT: ${zeile.slice(0, 40)}`, `no KEY=VALUE: ${zeile.slice(0, 40)}`);
    const schluessel = zeile.slice(0, gleich).trim(), wert = zeile.slice(gleich + 1).trim();
    const art = SZENENSCHLUESSEL[schluessel];
    if (!art) throw fehler(`unbekannter Schlüssel ${schluessel}`, `unknown key ${schluessel}`);
    if (schluessel in zeileVon)
      throw fehler(`${schluessel} steht schon in Zeile ${zeileVon[schluessel]}`, `${schluessel} was given in line ${zeileVon[schluessel]} already`);
    if (!wertPruefen(art, wert)) {
      const erwartet = { zahl: T('eine Zahl', 'a number'), ganzzahl: T('eine ganze Zahl', 'a whole number'),
        buchstabe: T('j, y oder n', 'y, j or n') }[art];
      throw fehler(`${schluessel}=${wert}: ${erwartet} erwartet`, `${schluessel}=${wert}: ${erwartet} expected`);
    }
    zeileVon[schluessel] = nummer;
    szene.schluessel[schluessel] = wert;
  });
  return szene;
}

// The page's values as a scene file for lorentzkamera-render: its large single
// picture of the same answers.
function szenendateiSchreiben(werte, texte) {
  const zeilen = ['; Lorentzkamera: lorentzkamera-render --window 800x578 FILE draws this picture'];
  for (const [k, v] of Object.entries(texte || {})) zeilen.push(`; ${k}: ${v}`);
  zeilen.push('Gross=j', 'Einzelbild=j');
  for (const k of SEITENSCHLUESSEL) zeilen.push(`${k}=${werte[k]}`);
  return zeilen.join('\n') + '\n';
}

// Records the values as key frames: the first line every key at 0 s, then at
// each change the keys that changed, at the seconds since the start.
function flugaufnahme(werte) {
  const beginn = performance.now();
  let vorher = {};
  const zeilen = ['# Lorentzkamera: lorentzkamera-render --window 800x578 --flight FILE'];
  const merken = (w) => {
    const neu = SEITENSCHLUESSEL.filter((k) => String(w[k]) !== String(vorher[k]));
    if (!neu.length) return;
    const sekunden = zeilen.length === 1 ? 0 : (performance.now() - beginn) / 1000;
    zeilen.push([sekunden.toFixed(3), ...neu.map((k) => `${k}=${w[k]}`)].join(' '));
    vorher = { ...w };
  };
  merken(werte);
  return { merken, text: () => zeilen.join('\n') + '\n' };
}
