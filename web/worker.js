// The page's worker: runs the core (compiled to WebAssembly, placed before this
// file by scripts/web together with the portraits' bytes) so that the page never
// waits for a frame. One message at a time; the page sends the next wish only
// when the last frame is back, so the newest wish always wins.
'use strict';

let kern = null;
const wartend = [];

function textAus(zeiger) {
  return zeiger ? kern.UTF8ToString(zeiger) : null;
}

function bytesAusBase64(text) {
  const roh = atob(text);
  const bytes = new Uint8Array(roh.length);
  for (let i = 0; i < roh.length; ++i) bytes[i] = roh.charCodeAt(i);
  return bytes;
}

function portraitLaden(welches, bytes) {
  const zeiger = kern._malloc(bytes.length);
  kern.HEAPU8.set(bytes, zeiger);
  const ok = kern._lk_portrait(welches, zeiger, bytes.length);
  kern._free(zeiger);
  if (ok !== 0) throw new Error(textAus(kern._lk_fehler()));
}

function setzen(name, wert) {
  const zeiger = kern._malloc(name.length + 1);
  kern.stringToUTF8(name, zeiger, name.length + 1);
  const ok = kern._lk_setzen(zeiger, wert);
  kern._free(zeiger);
  if (ok !== 0) throw new Error('unknown key ' + name);
}

// The palette as RGBA words, little-endian as ImageData reads them.
let farben = null;
function palette() {
  if (farben) return farben;
  const p = kern._lk_palette();
  farben = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    const r = kern.HEAPU8[p + 3 * n], g = kern.HEAPU8[p + 3 * n + 1], b = kern.HEAPU8[p + 3 * n + 2];
    farben[n] = (0xff000000 | (b << 16) | (g << 8) | r) >>> 0;
  }
  return farben;
}

// One frame in place platz with the wish's values and the extra ones.
function teilbild(wunsch, platz, extra) {
  kern._lk_platz(platz);
  kern._lk_zuruecksetzen();
  for (const [name, wert] of Object.entries({ ...wunsch.werte, ...extra })) setzen(name, wert);
  for (const [name, wert] of Object.entries(wunsch.layout)) setzen(name, wert);
  const zeiger = kern._lk_rechnen(wunsch.grobheit);
  if (!zeiger) throw new Error(textAus(kern._lk_fehler()));
  const breite = kern._lk_breite(), hoehe = kern._lk_hoehe();
  const nummern = kern.HEAPU8.subarray(zeiger, zeiger + breite * hoehe);
  const rgba = new Uint32Array(breite * hoehe);
  const f = palette();
  for (let i = 0; i < rgba.length; ++i) rgba[i] = f[nummern[i]];
  return {
    breite, hoehe, bildbreite: kern._lk_bildbreite(), bildhoehe: kern._lk_bildhoehe(), rgba: rgba.buffer,
    draufsicht: JSON.parse(textAus(kern._lk_draufsicht())),
  };
}

// Side by side as the explorer shows it: the classical picture (place 0) with the
// relativistic picture's portrait, beside the relativistic one (place 1).
function bild(wunsch) {
  const beginn = performance.now();
  let bilder;
  try {
    bilder = wunsch.nebeneinander
      ? [teilbild(wunsch, 0, { Relativ: 0, GleichesPortrait: 1 }), teilbild(wunsch, 1, { Relativ: 1 })]
      : [teilbild(wunsch, 0, {})];
  } catch (fehler) {
    return { typ: 'fehler', id: wunsch.id, text: String(fehler.message) };
  }
  return { typ: 'bild', id: wunsch.id, grobheit: wunsch.grobheit, ms: performance.now() - beginn, bilder };
}

// The last exact frame as the batch command's GIF file, made by the core's encoder.
function gifDatei() {
  const zeiger = kern._lk_gif();
  if (!zeiger) return { typ: 'gif', text: textAus(kern._lk_fehler()) || 'no exact picture' };
  const bytes = kern.HEAPU8.slice(zeiger, zeiger + kern._lk_gif_laenge());
  return { typ: 'gif', bytes };
}

function bearbeiten(nachricht) {
  try {
    if (nachricht.typ === 'bild') {
      const antwort = bild(nachricht);
      postMessage(antwort, (antwort.bilder || []).map((b) => b.rgba));
    } else if (nachricht.typ === 'gif') {
      kern._lk_platz(nachricht.platz);
      postMessage(gifDatei());
    } else if (nachricht.typ === 'probe') {
      kern._lk_platz(nachricht.platz);
      const json = textAus(kern._lk_probe(nachricht.spalte, nachricht.zeile));
      postMessage({ ...nachricht, probe: json && JSON.parse(json) });
    } else if (nachricht.typ === 'legende') {
      const zeiger = kern._lk_wellenfarben();
      const f = palette();
      postMessage({ typ: 'legende', farben: Array.from(f), wellen: Array.from(kern.HEAPU8.subarray(zeiger, zeiger + 400)) });
    }
  } catch (fehler) {
    postMessage({ typ: 'fehler', id: nachricht.id, text: String(fehler.message || fehler) });
  }
}

onmessage = (ereignis) => {
  if (kern) bearbeiten(ereignis.data);
  else wartend.push(ereignis.data);
};

// The smallest module with a SIMD128 instruction (i8x16.splat, i8x16.popcnt):
// a browser that validates it runs the core built for SIMD128, any other the
// one built without; both give the same pixels.
const SIMD128 = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0,
                                253, 15, 253, 98, 11]);
const Kern = WebAssembly.validate(SIMD128) ? LorentzKern : LorentzKernBasis;

Kern().then((modul) => {
  kern = modul;
  try {
    portraitLaden(0, bytesAusBase64(LK_PORTRAITS.karmino));
    portraitLaden(1, bytesAusBase64(LK_PORTRAITS.vestrand));
    postMessage({ typ: 'bereit' });
  } catch (fehler) {
    postMessage({ typ: 'fehler', text: String(fehler.message || fehler) });
  }
  for (const n of wartend.splice(0)) bearbeiten(n);
});
