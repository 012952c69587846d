// The real page in the system's Chromium, driven through puppeteer-core, opened
// straight from the folder (file://) and from a local web server: it starts in
// the browser's language and switches, a preset key gives a new exact picture
// whose canvas equals the batch command's file pixel for pixel, a tap shows the
// probe of that pixel as --probe --json gives it, "Save picture as GIF" downloads
// the command's file byte for byte, and a speed of light is refused on the page
// with the last picture kept. On the server the files too: a saved scene file
// makes the command draw the page's picture, an opened one is refused with its
// line or drawn as the command draws it, and a recorded flight's last frame is
// the page's picture.
//   node --no-experimental-fetch tests/web/seite.mjs [path/to/lorentzkamera-render]
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { setTimeout as warten } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';
import { GifLesen } from './gif.mjs';

const wurzel = new URL('../../', import.meta.url);
const befehl = process.argv[2] || new URL('build/bin/lorentzkamera-render', wurzel).pathname;
const seite = new URL('build-web/', wurzel).pathname;
const chromium = process.env.LK_CHROMIUM || '/usr/bin/chromium';
const umgebung = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };

let fehler = 0;
function pruefen(ok, text) {
  if (!ok) ++fehler;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${text}`);
}

// The page's values as the command's --set options, for its large single picture.
function setzungen(werte) {
  return Object.entries({ Gross: 'j', Einzelbild: 'j', ...werte }).flatMap(([k, v]) => ['--set', `${k}=${v}`]);
}

// The command's picture for the page's drawing area, without labels; its last
// file when it writes several (a flight's frames are numbered).
function befehlsbild(...argumente) {
  const ordner = mkdtempSync(join(tmpdir(), 'lk-seite-'));
  try {
    execFileSync(befehl, ['-q', '--lang', 'en', '--no-labels', '--window', '800x578', '-o', ordner, ...argumente],
                 { env: umgebung });
    return readFileSync(join(ordner, readdirSync(ordner).sort().at(-1)));
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
}

function alsDatei(ordner, name, inhalt) {
  const pfad = join(ordner, name);
  writeFileSync(pfad, inhalt);
  return pfad;
}

function befehlsprobe(werte, spalte, zeile) {
  return JSON.parse(execFileSync(befehl, ['--lang', 'en', '--window', '800x578', '--probe', `${spalte},${zeile}`,
                                          '--json', ...setzungen(werte)], { env: umgebung }));
}

// A static server for build-web/, as a school's web server would serve it.
function serverStarten() {
  const arten = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  const server = createServer((anfrage, antwort) => {
    const pfad = new URL(anfrage.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
    try {
      const inhalt = readFileSync(join(seite, pfad.replace(/\.\./g, '')));
      antwort.writeHead(200, { 'Content-Type': arten[extname(pfad)] || 'application/octet-stream' });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404).end();
    }
  });
  return new Promise((fertig) => server.listen(0, '127.0.0.1', () => fertig(server)));
}

// Waits for the next exact picture after handlung.
async function exaktesBild(page, handlung) {
  await page.evaluate(() => {
    const c = document.getElementById('bild');
    if (c) c.dataset.bild = '';
  });
  await handlung();
  await page.waitForSelector('canvas[data-bild="exakt"]');
}

// The canvas as RGB bytes.
async function leinwand(page) {
  const { breite, hoehe, base64 } = await page.evaluate(() => {
    const c = document.getElementById('bild');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < d.length; i += 0x8000) text += String.fromCharCode(...d.subarray(i, i + 0x8000));
    return { breite: c.width, hoehe: c.height, base64: btoa(text) };
  });
  return { breite, hoehe, rgba: Buffer.from(base64, 'base64') };
}

function abweichendePixel(bild, gif) {
  if (bild.breite !== gif.bildbreite || bild.hoehe !== gif.bildhoehe) return -1;
  let anders = 0;
  for (let i = 0; i < gif.pixel.length; ++i) {
    const n = gif.pixel[i];
    for (let k = 0; k < 3; ++k) if (bild.rgba[4 * i + k] !== gif.farbtabelle[3 * n + k]) { ++anders; break; }
  }
  return anders;
}

// The bytes of the next download ending in endung; the file is removed.
async function heruntergeladen(ordner, endung) {
  for (let i = 0; i < 200; ++i) {
    const fertig = readdirSync(ordner).filter((n) => n.endsWith(endung));
    if (fertig.length) {
      const bytes = readFileSync(join(ordner, fertig[0]));
      rmSync(join(ordner, fertig[0]));
      return bytes;
    }
    await warten(50);
  }
  throw new Error(`nothing ending in ${endung} downloaded`);
}

async function gifDerSeite(page, ordner) {
  await page.click('#gif');
  return heruntergeladen(ordner, '.gif');
}

async function dateienPruefen(page, ordner) {
  const eigene = mkdtempSync(join(tmpdir(), 'lk-dateien-'));
  try {
    await page.click('#szeneSpeichern');
    const szene = alsDatei(eigene, 'gespeichert.ini', await heruntergeladen(ordner, '.ini'));
    const seitenbild = await gifDerSeite(page, ordner);
    pruefen(Buffer.compare(befehlsbild(szene), seitenbild) === 0, 'saved scene file: the command draws the page\'s picture');

    const eingabe = await page.$('#szenendatei');
    await eingabe.uploadFile(alsDatei(eigene, 'kaputt.ini', '; Title: broken\nx=-100\nvx=schnell\n'));
    await page.waitForFunction(() => document.getElementById('meldung').textContent.includes('kaputt.ini'));
    const meldung = await page.$eval('#meldung', (e) => e.textContent);
    pruefen(/(line|Zeile) 3/.test(meldung) && (await page.evaluate(() => werte.x)) !== '-100', `broken scene refused: ${meldung}`);

    const gut = alsDatei(eigene, 'gut.ini', '; Title: sideways\nKamera=n\nDoppler=j\nvx=0\nvy=0.5\nx=-100\ny=40\n');
    await exaktesBild(page, () => eingabe.uploadFile(gut));
    const anders = abweichendePixel(await leinwand(page), GifLesen(befehlsbild(...setzungen({}), gut)));
    pruefen(anders === 0, `opened scene file against the command's picture of it: ${anders} pixels differ`);

    await page.click('#aufnehmen');
    await exaktesBild(page, () => page.keyboard.press('3'));
    await exaktesBild(page, () => page.keyboard.press('1'));
    await page.click('#aufnehmen');
    const flug = await heruntergeladen(ordner, '.flug');
    const zeilen = flug.toString().trim().split('\n').length;
    const letztes = befehlsbild('--fps', '10', '--flight', alsDatei(eigene, 'aufnahme.flug', flug));
    pruefen(zeilen === 4 && Buffer.compare(letztes, await gifDerSeite(page, ordner)) === 0,
            `recorded flight of ${zeilen} lines: its last frame is the page's picture`);
  } finally {
    rmSync(eigene, { recursive: true, force: true });
  }
}

async function durchgehen(browser, adresse, sprache, taste, beta, pixel, dateien) {
  const ordner = mkdtempSync(join(tmpdir(), 'lk-laden-'));
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1280, height: 900, hasTouch: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: ordner });
    // The browser's language as a school computer's settings give it.
    await page.evaluateOnNewDocument((s) => {
      Object.defineProperty(navigator, 'language', { get: () => s });
      Object.defineProperty(navigator, 'languages', { get: () => [s] });
    }, sprache);
    const meldungen = [];
    page.on('pageerror', (f) => meldungen.push(f.message));
    await exaktesBild(page, () => page.goto(adresse));
    const untertitel = () => page.$eval('#untertitel', (e) => e.textContent);
    const zuerst = await untertitel();
    await page.click('#sprache');
    const dann = await untertitel();
    const [de, en] = ['Die relativistische', 'The relativistic'];
    pruefen(sprache.startsWith('de') ? zuerst.startsWith(de) && dann.startsWith(en) : zuerst.startsWith(en) && dann.startsWith(de),
            `${adresse}: starts in the browser's language ${sprache} and switches: ${zuerst} / ${dann}`);

    await exaktesBild(page, () => page.keyboard.press(taste));
    const werte = await page.evaluate(() => werte);
    const betrag = Math.hypot(werte.vx, werte.vy, werte.vz);
    pruefen(Math.abs(betrag - beta) < 1e-8, `key ${taste}: β = ${betrag}`);

    const datei = befehlsbild(...setzungen(werte));
    const anders = abweichendePixel(await leinwand(page), GifLesen(datei));
    pruefen(anders === 0, `canvas against the command's picture: ${anders} pixels differ`);

    const [spalte, zeile] = pixel;
    await page.evaluate(() => { document.getElementById('probe').replaceChildren(); });
    const punkt = await page.$eval('#bild', (c, [s, z]) => {
      const r = c.getBoundingClientRect();
      return [r.left + ((s + 0.5) / c.width) * r.width, r.top + ((z + 0.5) / c.height) * r.height];
    }, pixel);
    await page.touchscreen.tap(...punkt);
    await page.waitForSelector('#probe tr');
    const gezeigt = await page.$$eval('#probe tr', (zeilen) => zeilen.map((z) => [z.title, z.cells[1].textContent]));
    const webprobe = await page.evaluate(() => letzteProbe.probe);
    const desktop = befehlsprobe(werte, spalte, zeile);
    const andere = Object.keys(desktop).filter((k) => k !== 'hits' && JSON.stringify(desktop[k]) !== JSON.stringify(webprobe[k]));
    pruefen(gezeigt[0][1] === `${spalte},${zeile}` && gezeigt.length === Object.keys(desktop).length && andere.length === 0,
            `tap on pixel ${spalte},${zeile}: ${gezeigt.length} rows shown` + (andere.length ? `, differ: ${andere}` : ''));

    const gif = await gifDerSeite(page, ordner);
    pruefen(Buffer.compare(gif, datei) === 0, `saved GIF, ${gif.length} bytes, against the command's ${datei.length}`);

    await page.$eval('#beta', (e) => { e.value = '1'; e.dispatchEvent(new Event('change')); });
    const meldung = await page.$eval('#meldung', (e) => e.textContent);
    pruefen(/speed of light|Lichtgeschwindigkeit/.test(meldung) && (await page.$eval('#bild', (c) => c.dataset.bild)) === 'exakt',
            `β = 1 refused: ${meldung}`);
    if (dateien) await dateienPruefen(page, ordner);
    pruefen(meldungen.length === 0, `no script errors${meldungen.length ? ': ' + meldungen.join('; ') : ''}`);
  } finally {
    await page.close();
    rmSync(ordner, { recursive: true, force: true });
  }
}

const server = await serverStarten();
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  // As root (CI) Chromium runs only without its sandbox.
  args: ['--no-sandbox'],
});
try {
  await durchgehen(browser, new URL('index.html', 'file://' + seite).href, 'de-DE', '4', 0.99, [350, 250]);
  await durchgehen(browser, `http://127.0.0.1:${server.address().port}/`, 'en-GB', '2', 0.5, [120, 400], true);
} finally {
  await browser.close();
  server.close();
}
process.exit(fehler ? 1 : 0);
