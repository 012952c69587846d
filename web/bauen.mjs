// Lays out the static page in the build directory: the page's own files, the
// worker (the core, the portraits' bytes and web/worker.js in one source) and
// the prepared scenes. The worker's source is handed to the page as a string,
// because a page opened from file:// may start a worker only from a blob.
import { readFileSync, writeFileSync, readdirSync, copyFileSync } from 'node:fs';
import { join } from 'node:path';

const ziel = process.argv[2];
const daten = new URL('../data/', import.meta.url);
const web = new URL('./', import.meta.url);

const base64 = (datei) => readFileSync(new URL(datei, daten)).toString('base64');
const quelle = [
  readFileSync(join(ziel, 'lk-kern.js'), 'utf8'),
  readFileSync(join(ziel, 'lk-kern-basis.js'), 'utf8'),
  `const LK_PORTRAITS = ${JSON.stringify({ karmino: base64('karmino.bmp'), vestrand: base64('vestrand.bmp') })};`,
  readFileSync(new URL('worker.js', web), 'utf8'),
].join('\n');
writeFileSync(join(ziel, 'worker-quelle.js'), `self.LK_WORKER_QUELLE = ${JSON.stringify(quelle)};\n`);

const szenen = readdirSync(new URL('szenen/', daten))
  .filter((n) => n.endsWith('.ini'))
  .sort()
  .map((n) => ({ datei: n, text: readFileSync(new URL('szenen/' + n, daten), 'utf8') }));
writeFileSync(join(ziel, 'szenen.js'), `self.LK_SZENEN = ${JSON.stringify(szenen)};\n`);

for (const datei of ['index.html', 'app.js', 'dateien.js', 'legende.js', 'draufsicht.js', 'seite.css'])
  copyFileSync(new URL(datei, web), join(ziel, datei));
