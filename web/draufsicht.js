// The top view, drawn by the page from the core's numbers (lk_draufsicht): the
// floor from above at the picture's moment in the camera's frame, the camera at
// the aperture looking up the view (−x up, +y to the right, as the picture shows
// the sides), its field of view, the portrait where it stands, where its centre
// was when the light now arriving left it, and the velocity of what moves.
'use strict';

function draufsichtZeichnen(leinwand, d, T) {
  const breite = leinwand.clientWidth || 300, hoehe = Math.round(breite * 0.75);
  const skala = window.devicePixelRatio || 1;
  leinwand.width = Math.round(breite * skala);
  leinwand.height = Math.round(hoehe * skala);
  const k = leinwand.getContext('2d');
  k.setTransform(skala, 0, 0, skala, 0, 0);
  k.fillStyle = '#eef0e8';
  k.fillRect(0, 0, breite, hoehe);
  if (!d) return;

  // The floor shown: camera, portrait and the light's start, with a margin.
  const [mx, my] = d.portrait_centre, [hx, hy] = d.half_width;
  const punkte = [[0, 0], [mx - hx, my - hy], [mx + hx, my + hy]];
  if (d.light_left_from) punkte.push(d.light_left_from);
  const xs = punkte.map((p) => p[0]), ys = punkte.map((p) => p[1]);
  const rand = 0.15 * Math.max(Math.max(...xs) - Math.min(...xs), Math.max(...ys) - Math.min(...ys), 10);
  const x0 = Math.min(...xs) - rand, x1 = Math.max(...xs) + rand;
  const y0 = Math.min(...ys) - rand, y1 = Math.max(...ys) + rand;
  const massstab = Math.min(breite / (y1 - y0), hoehe / (x1 - x0));
  const cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const bild = ([x, y]) => [breite / 2 + (y - cy) * massstab, hoehe / 2 + (x - cx) * massstab];
  const linie = (a, b) => {
    k.beginPath();
    k.moveTo(...bild(a));
    k.lineTo(...bild(b));
    k.stroke();
  };
  k.font = '11px sans-serif';
  k.lineWidth = 1;

  // Field of view: the optical axis ± half the horizontal angle.
  const weit = 2 * Math.max(x1 - x0, y1 - y0);
  k.strokeStyle = '#889';
  for (const w of [d.view_direction - d.half_angle, d.view_direction + d.half_angle])
    linie([0, 0], [weit * Math.cos(w), weit * Math.sin(w)]);

  // The light from where it left the portrait's centre to the aperture.
  if (d.light_left_from) {
    k.setLineDash([4, 3]);
    k.strokeStyle = '#c80';
    linie(d.light_left_from, [0, 0]);
    k.setLineDash([]);
    k.beginPath();
    k.arc(...bild(d.light_left_from), 4, 0, 2 * Math.PI);
    k.stroke();
    k.fillStyle = '#a60';
    const [lx, ly] = bild(d.light_left_from);
    k.fillText(T('Licht ging hier aus', 'light left here'), lx + 6, ly + 4);
  }

  // The velocity of what moves, 10 m of the floor for each tenth of c.
  const [vx, vy] = d.velocity;
  if (Math.hypot(vx, vy) > 0) {
    const start = d.camera_moves ? [0, 0] : [mx, my];
    const spitze = [start[0] + 100 * vx, start[1] + 100 * vy];
    k.strokeStyle = k.fillStyle = '#b00';
    k.lineWidth = 2;
    linie(start, spitze);
    const [sx, sy] = bild(spitze), [ax, ay] = bild(start);
    const winkel = Math.atan2(sy - ay, sx - ax);
    k.beginPath();
    k.moveTo(sx, sy);
    k.lineTo(sx - 9 * Math.cos(winkel - 0.4), sy - 9 * Math.sin(winkel - 0.4));
    k.lineTo(sx - 9 * Math.cos(winkel + 0.4), sy - 9 * Math.sin(winkel + 0.4));
    k.fill();
    k.fillText(`v = ${Math.hypot(vx, vy).toFixed(3)} c`, sx + 4, sy - 4);
    k.lineWidth = 1;
  }

  // The portrait, as wide as it is in the camera's frame.
  k.strokeStyle = '#1c2a48';
  k.lineWidth = 3;
  linie([mx - hx, my - hy], [mx + hx, my + hy]);
  k.lineWidth = 1;
  k.fillStyle = '#1c2a48';
  const [px, py] = bild([mx, my]);
  k.fillText('Portrait', px + 6, py + 14);

  // The camera at the aperture.
  const [kx, ky] = bild([0, 0]);
  k.beginPath();
  k.arc(kx, ky, 4, 0, 2 * Math.PI);
  k.fill();
  k.fillText(T('Kamera', 'camera'), kx + 6, ky + 12);
  k.fillStyle = '#333';
  k.fillText(T(`Kamerasystem, ${((breite / massstab)).toFixed(0)} m breit`, `camera's frame, ${(breite / massstab).toFixed(0)} m wide`), 4, hoehe - 5);
}
