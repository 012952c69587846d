// Reads the first image of a GIF file into colour numbers: enough of the format
// for the files lorentzkamera-render writes (one image, a global colour table,
// no interlace), to compare them with the web edition's frames.
export function GifLesen(bytes) {
  const signatur = String.fromCharCode(...bytes.subarray(0, 6));
  if (!signatur.startsWith('GIF')) throw new Error('not a GIF file');
  const breite = bytes[6] | (bytes[7] << 8), hoehe = bytes[8] | (bytes[9] << 8);
  let i = 13;
  let farbtabelle = null;
  if (bytes[10] & 0x80) {
    const n = 3 * (1 << ((bytes[10] & 7) + 1));
    farbtabelle = bytes.subarray(i, i + n);
    i += n;
  }
  while (bytes[i] === 0x21) {  // extensions: skip their sub-blocks
    i += 2;
    while (bytes[i]) i += bytes[i] + 1;
    ++i;
  }
  if (bytes[i] !== 0x2c) throw new Error('no image descriptor');
  const links = bytes[i + 1] | (bytes[i + 2] << 8), oben = bytes[i + 3] | (bytes[i + 4] << 8);
  const b = bytes[i + 5] | (bytes[i + 6] << 8), h = bytes[i + 7] | (bytes[i + 8] << 8);
  if (bytes[i + 9] & 0xc0) throw new Error('local colour table or interlace not read here');
  i += 10;
  const mindest = bytes[i++];
  const daten = [];
  while (bytes[i]) {
    daten.push(bytes.subarray(i + 1, i + 1 + bytes[i]));
    i += bytes[i] + 1;
  }
  const strom = Buffer.concat(daten);
  const pixel = lzw(strom, mindest, b * h);
  return { breite, hoehe, links, oben, bildbreite: b, bildhoehe: h, farbtabelle, pixel };
}

function lzw(strom, mindest, anzahl) {
  const loeschen = 1 << mindest, ende = loeschen + 1;
  const aus = new Uint8Array(anzahl);
  let n = 0;
  let praefix = new Int32Array(4096), suffix = new Uint8Array(4096), laenge = new Int32Array(4096);
  let groesse, naechster, alt = -1;
  const anfang = () => {
    groesse = mindest + 1;
    naechster = ende + 1;
    alt = -1;
  };
  for (let c = 0; c < loeschen; ++c) { suffix[c] = c; laenge[c] = 1; praefix[c] = -1; }
  anfang();
  let bits = 0, puffer = 0, pos = 0;
  const erstes = (code) => { while (praefix[code] >= 0) code = praefix[code]; return suffix[code]; };
  const schreiben = (code) => {
    const l = laenge[code];
    let k = n + l - 1;
    for (let c = code; c >= 0; c = praefix[c]) if (k < anzahl) aus[k--] = suffix[c]; else --k;
    n += l;
  };
  while (n < anzahl) {
    while (bits < groesse) {
      if (pos >= strom.length) return aus;
      puffer |= strom[pos++] << bits;
      bits += 8;
    }
    const code = puffer & ((1 << groesse) - 1);
    puffer >>= groesse;
    bits -= groesse;
    if (code === loeschen) { anfang(); continue; }
    if (code === ende) break;
    if (alt < 0) { schreiben(code); alt = code; continue; }
    const k = code < naechster ? erstes(code) : erstes(alt);
    if (naechster < 4096) {
      praefix[naechster] = alt;
      suffix[naechster] = k;
      laenge[naechster] = laenge[alt] + 1;
      ++naechster;
      if (naechster === 1 << groesse && groesse < 12) ++groesse;
    }
    schreiben(code);
    alt = code;
  }
  return aus;
}
