// The web edition's frames equal the batch command's: for each scene of the
// table, the real .wasm's colour numbers inside the picture area against the
// GIF that lorentzkamera-render --window --no-labels writes for the same keys
// (the page draws its header and labels as HTML), the GIF the page saves against
// that file byte for byte, and the probe's colour number against the pixel's.
// The file holds each colour as the lowest number that has it (the desktop reads
// its pixels back from the surface): the ramps' black 64, 128 and 192 are 0.
//   node --no-experimental-fetch tests/web/exakt.mjs [path/to/lorentzkamera-render]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { KernLaden } from './kern.mjs';
import { GifLesen } from './gif.mjs';

const befehl = process.argv[2] || new URL('../../build/bin/lorentzkamera-render', import.meta.url).pathname;
// The desktop's header line height under the offscreen platform with Liberation Sans.
const ZEILENHOEHE = Number(process.env.LK_ZEILENHOEHE || 21);

// With LK_MATRIX=1 the table is instead every scene kind the desktop's
// fingerprinted matrix draws (relativistic or classical, camera or portrait
// moving, colour or black and white, Doppler, a turned camera with oblique
// motion), each as the large single picture of its first frame: a measurement
// of the math library's part in them, too slow to run every time.
function Matrixszenen() {
  const szenen = [];
  for (const relativ of ['j', 'n'])
    for (const kamera of ['j', 'n'])
      for (const farbig of ['j', 'n'])
        for (const doppler of ['n', 'j'])
          for (const nachfuehren of ['n', 'j']) {
            const schraeg = nachfuehren === 'j';
            const v = kamera === 'j' ? (schraeg ? [-0.6, 0.3, 0.2] : [-0.9, 0, 0]) : (schraeg ? [0.5, -0.4, 0] : [0, 0.6, 0]);
            szenen.push({
              name: `Relativ=${relativ} Kamera=${kamera} Farbig=${farbig} Doppler=${doppler} Nachfuehren=${nachfuehren}`,
              fenster: [800, 578],
              werte: { Relativ: relativ, Kamera: kamera, Farbig: farbig, Doppler: doppler, Nachfuehren: nachfuehren,
                       x: schraeg ? -30 : -70, y: schraeg ? 15 : 0, vx: v[0], vy: v[1], vz: v[2] },
            });
          }
  return szenen;
}

const szenen = process.env.LK_MATRIX === '1' ? Matrixszenen() : [
  { name: 'approach 0.9 c, camera moving', fenster: [800, 578], werte: {} },
  { name: 'classical, camera moving', fenster: [400, 600], werte: { Relativ: 'n' } },
  { name: 'at rest', fenster: [400, 600], werte: { vx: 0 } },
  { name: 'portrait passing, Doppler', fenster: [400, 600], werte: { Kamera: 'n', Doppler: 'j', vx: 0, vy: 0.6, x: -150, y: 90 } },
  { name: 'classical portrait passing, Doppler', fenster: [400, 600], werte: { Kamera: 'n', Relativ: 'n', Doppler: 'j', vx: 0, vy: 0.6, x: -150, y: 90 } },
  { name: 'black and white, 0.9 c', fenster: [400, 600], werte: { Farbig: 'n' } },
  { name: 'turned camera, oblique portrait', fenster: [400, 600], werte: { Kamera: 'n', Nachfuehren: 'j', vx: 0.5, vy: -0.4, x: -30, y: 15 } },
  { name: 'oblique camera motion, Doppler', fenster: [400, 600], werte: { vx: -0.6, vy: 0.3, vz: 0.2, Doppler: 'j', z: -3 } },
  { name: 'camera 0.99 c, long focal length', fenster: [400, 600], werte: { vx: -0.99, Brennweite: 0.05, Vergroesserung: 0.5 } },
];

function BatchBild(werte, [w, h]) {
  const ordner = mkdtempSync(join(tmpdir(), 'lk-exakt-'));
  try {
    const sets = Object.entries({ Gross: 'j', Einzelbild: 'j', ...werte }).flatMap(([k, v]) => ['--set', `${k}=${v}`]);
    execFileSync(befehl, ['-q', '--lang', 'en', '--no-labels', '--window', `${w}x${h}`, '-o', ordner, ...sets], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    });
    const datei = readdirSync(ordner)[0];  // a GIF, whatever Bildname calls it
    const bytes = readFileSync(join(ordner, datei));
    return { ...GifLesen(bytes), bytes };
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
}

const { rechnen, palette, probe, gifBytes } = await KernLaden();
const farben = palette();
const kleinste = new Uint8Array(256);  // each number's lowest number of the same colour
for (let n = 0; n < 256; ++n) {
  let m = 0;
  while (farben[3 * m] !== farben[3 * n] || farben[3 * m + 1] !== farben[3 * n + 1] || farben[3 * m + 2] !== farben[3 * n + 2]) ++m;
  kleinste[n] = m;
}
let fehler = 0;
for (const s of szenen) {
  const [w, h] = s.fenster;
  const web = rechnen(s.werte, { Breite: w, Hoehe: h, Zeilenhoehe: ZEILENHOEHE });
  const gif = BatchBild(s.werte, s.fenster);
  // The file holds the drawing area or the picture alone: find the picture in it.
  const dx = web.links - gif.links - (gif.bildbreite === web.breite ? web.links : 0);
  const dy = web.oben - gif.oben - (gif.bildhoehe === web.hoehe ? web.oben : 0);
  let gleich = 0, anders = 0, nummerAnders = 0;
  for (let zeile = 0; zeile < web.hoehe; ++zeile) {
    for (let spalte = 0; spalte < web.breite; ++spalte) {
      const n = web.nummern[zeile * web.breite + spalte];
      const m = gif.pixel[(zeile + dy) * gif.bildbreite + spalte + dx];
      if (n !== m) ++nummerAnders;
      if (kleinste[n] === m) ++gleich;
      else ++anders;
    }
  }
  const webGif = gifBytes();
  const bytesGleich = Buffer.compare(Buffer.from(webGif), gif.bytes) === 0;
  // The probe of the picture's centre gives that pixel's colour number.
  const mitte = [web.breite >> 1, web.hoehe >> 1];
  const p = probe(...mitte);
  const probeGleich = p.colour === web.nummern[mitte[1] * web.breite + mitte[0]];
  const ok = anders === 0 && probeGleich && bytesGleich;
  if (!ok) ++fehler;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${s.name}: ${web.breite}x${web.hoehe}, ${gleich} equal, ${anders} differ ` +
              `(${nummerAnders} numbers other than the file's before taking the lowest of each colour), ` +
              `GIF ${webGif.length} bytes ${bytesGleich ? 'equal to' : 'other than'} the file's ${gif.bytes.length}` +
              (probeGleich ? '' : ', probe colour differs'));
}

// The probe of one pixel, value by value, as --probe --json prints it ("hits"
// is a sentence there and a key here).
{
  const werte = { Kamera: 'n', Doppler: 'j', vx: 0, vy: 0.6, x: -150, y: 90 };
  rechnen(werte, { Breite: 800, Hoehe: 578, Zeilenhoehe: ZEILENHOEHE });
  const sets = Object.entries({ Gross: 'j', Einzelbild: 'j', ...werte }).flatMap(([k, v]) => ['--set', `${k}=${v}`]);
  const desktop = JSON.parse(execFileSync(befehl, ['--lang', 'en', '--window', '800x578', '--probe', '350,250', '--json', ...sets],
                                          { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }));
  const web = probe(350, 250);
  const andere = Object.keys(desktop).filter((k) => k !== 'hits' && JSON.stringify(desktop[k]) !== JSON.stringify(web[k]));
  const ok = andere.length === 0 && Object.keys(web).length === Object.keys(desktop).length;
  if (!ok) ++fehler;
  console.log(`${ok ? 'ok  ' : 'FAIL'} probe of pixel 350,250: ${Object.keys(web).length} values` +
              (andere.length ? `, differ: ${andere.join(', ')}` : ''));
}

// A speed of light gives a message, and the last frame stays for the probe.
{
  let meldung = '';
  try {
    rechnen({ vx: -1 }, { Breite: 800, Hoehe: 578, Zeilenhoehe: ZEILENHOEHE });
  } catch (f) {
    meldung = f.message;
  }
  const ok = meldung.includes('speed of light') && probe(350, 250).pixel === '350,250';
  if (!ok) ++fehler;
  console.log(`${ok ? 'ok  ' : 'FAIL'} vx = -1 refused: ${meldung}`);
}
process.exit(fehler ? 1 : 0);
