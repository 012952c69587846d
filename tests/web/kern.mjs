// The web edition's core (build-web/lk-kern.js, the real .wasm; LK_KERN=basis
// the one built without SIMD128 for older browsers) for the tests and the
// benchmark in Node, with the portraits loaded and the page's key setter.
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';

const wurzel = new URL('../../', import.meta.url);

export async function KernLaden() {
  const require = createRequire(import.meta.url);
  const datei = process.env.LK_KERN === 'basis' ? 'build-web/lk-kern-basis.js' : 'build-web/lk-kern.js';
  const LorentzKern = require(new URL(datei, wurzel).pathname);
  const kern = await LorentzKern();
  const portrait = (welches, datei) => {
    const bytes = readFileSync(new URL('data/' + datei, wurzel));
    const zeiger = kern._malloc(bytes.length);
    kern.HEAPU8.set(bytes, zeiger);
    if (kern._lk_portrait(welches, zeiger, bytes.length) !== 0) throw new Error(kern.UTF8ToString(kern._lk_fehler()));
    kern._free(zeiger);
  };
  portrait(0, 'karmino.bmp');
  portrait(1, 'vestrand.bmp');
  const setzen = (name, wert) => {
    const zeiger = kern._malloc(name.length + 1);
    kern.stringToUTF8(name, zeiger, name.length + 1);
    const ok = kern._lk_setzen(zeiger, wert);
    kern._free(zeiger);
    if (ok !== 0) throw new Error('unknown key ' + name);
  };
  // The colour numbers of the frame the keys give (letters as j/n), coarseness 1 exact.
  const rechnen = (schluessel, layout, grobheit = 1) => {
    kern._lk_zuruecksetzen();
    for (const [k, v] of Object.entries(layout)) setzen(k, v);
    for (const [k, v] of Object.entries(schluessel))
      setzen(k, typeof v === 'string' && /^[jynJYN]$/.test(v) ? (/[jyJY]/.test(v) ? 1 : 0) : Number(v));
    const zeiger = kern._lk_rechnen(grobheit);
    if (!zeiger) throw new Error(kern.UTF8ToString(kern._lk_fehler()));
    const breite = kern._lk_breite(), hoehe = kern._lk_hoehe();
    return {
      breite, hoehe, links: kern._lk_links(), oben: kern._lk_oben(),
      nummern: kern.HEAPU8.slice(zeiger, zeiger + breite * hoehe),
    };
  };
  const palette = () => kern.HEAPU8.slice(kern._lk_palette(), kern._lk_palette() + 768);
  const probe = (spalte, zeile) => JSON.parse(kern.UTF8ToString(kern._lk_probe(spalte, zeile)));
  // The last exact frame's GIF file.
  const gifBytes = () => {
    const zeiger = kern._lk_gif();
    if (!zeiger) throw new Error('no exact frame');
    return kern.HEAPU8.slice(zeiger, zeiger + kern._lk_gif_laenge());
  };
  return { kern, rechnen, palette, probe, gifBytes };
}
