// The web edition's frames in Node on one thread: the exact 800 x 578 drawing
// area's picture and the coarse one (every 4th pixel) of the approach at 0.9 c.
//   node --no-experimental-fetch bench/web/bild.mjs
import { performance } from 'node:perf_hooks';
import { KernLaden } from '../../tests/web/kern.mjs';

const { rechnen } = await KernLaden();
const layout = { Breite: 800, Hoehe: 578, Zeilenhoehe: 21 };
const szenen = {
  'approach 0.9 c': {},
  'passing 0.6 c, Doppler': { Kamera: 'n', Doppler: 'j', vx: 0, vy: 0.6, x: -150, y: 90 },
};
for (const [name, werte] of Object.entries(szenen)) {
  for (const grobheit of [1, 4]) {
    rechnen(werte, layout, grobheit);  // warm up
    const zeiten = [];
    for (let i = 0; i < 15; ++i) {
      const beginn = performance.now();
      rechnen(werte, layout, grobheit);
      zeiten.push(performance.now() - beginn);
    }
    zeiten.sort((a, b) => a - b);
    const b = rechnen(werte, layout, grobheit);
    console.log(`${name}, ${grobheit === 1 ? 'exact' : 'coarse 1/' + grobheit} ${b.breite}x${b.hoehe}: ` +
                `median ${zeiten[7].toFixed(1)} ms, best ${zeiten[0].toFixed(1)} ms`);
  }
}
