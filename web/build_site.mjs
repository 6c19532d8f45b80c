// Assembles the browser edition's site: the page, the game module, the generated tiles and
// sounds, the help texts, and the page's texts in English taken from the translations; it fails
// on a text of the page that has no English.
// usage: node build_site.mjs SITE PAGE_DIR MODULE_DIR GENERATED_DIR TRANSLATIONS_DIR
import fs from "node:fs";
import path from "node:path";
import { pageTextProblems, readContextTranslations, readTranslations } from "./translations.mjs";

const [site, pageDir, moduleDir, generatedDir, translationsDir] = process.argv.slice(2);
if (!translationsDir) {
  console.error("usage: node build_site.mjs SITE PAGE_DIR MODULE_DIR GENERATED_DIR TRANSLATIONS_DIR");
  process.exit(2);
}

fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(path.join(site, "tiles"), { recursive: true });
fs.mkdirSync(path.join(site, "sounds"), { recursive: true });
const copy = (from, to) => fs.copyFileSync(from, path.join(site, to));
for (const name of fs.readdirSync(pageDir)) copy(path.join(pageDir, name), name);
copy(path.join(moduleDir, "tumbix.js"), "tumbix.js");
copy(path.join(moduleDir, "tumbix.wasm"), "tumbix.wasm");
// Each design's nine tiles side by side in one image, index 0 to 8, so that the page loads one
// file per design rather than nine.
const DESIGNS = {
  fruit: ["BLABL", "APG", "APY", "CHE", "GRG", "GRR", "STR", "SUI", "BOU"],
  blocks: ["BLABL", "RED", "YELLOW", "GREEN", "BLUE", "GRAY", "PINK", "RBLUE", "BOU"],
};
// The generator's bitmaps: uncompressed, 1, 4 or 8 bits a pixel with a colour table, rows bottom
// up. Returns rows of [r, g, b] top down.
function readTile(file) {
  const b = fs.readFileSync(file);
  const offset = b.readUInt32LE(10), header = b.readUInt32LE(14);
  const width = b.readInt32LE(18), height = b.readInt32LE(22), bits = b.readUInt16LE(28);
  if (b.toString("latin1", 0, 2) !== "BM" || b.readUInt32LE(30) !== 0 || ![1, 4, 8].includes(bits)) {
    throw new Error(`${file}: not an uncompressed bitmap with a colour table`);
  }
  const palette = (i) => {
    const at = 14 + header + 4 * i;
    return [b[at + 2], b[at + 1], b[at]];
  };
  const rowBytes = Math.ceil((width * bits) / 32) * 4;
  const rows = [];
  for (let y = 0; y < height; y++) {
    const row = offset + (height - 1 - y) * rowBytes;
    const pixels = [];
    for (let x = 0; x < width; x++) {
      const bit = x * bits;
      pixels.push(palette((b[row + (bit >> 3)] >> (8 - bits - (bit % 8))) & ((1 << bits) - 1)));
    }
    rows.push(pixels);
  }
  return rows;
}
function writeSheet(file, tiles) {
  const size = tiles[0].length, width = size * tiles.length;
  const rowBytes = Math.ceil((width * 3) / 4) * 4;
  const out = Buffer.alloc(54 + rowBytes * size);
  out.write("BM", 0, "latin1");
  out.writeUInt32LE(out.length, 2);
  out.writeUInt32LE(54, 10);
  out.writeUInt32LE(40, 14);
  out.writeInt32LE(width, 18);
  out.writeInt32LE(size, 22);
  out.writeUInt16LE(1, 26);
  out.writeUInt16LE(24, 28);
  out.writeUInt32LE(rowBytes * size, 34);
  tiles.forEach((tile, t) => tile.forEach((row, y) => row.forEach(([r, g, bl], x) => {
    const at = 54 + (size - 1 - y) * rowBytes + (t * size + x) * 3;
    out[at] = bl;
    out[at + 1] = g;
    out[at + 2] = r;
  })));
  fs.writeFileSync(file, out);
}
for (const [design, names] of Object.entries(DESIGNS)) {
  writeSheet(path.join(site, "tiles", design + ".bmp"),
    names.map((n) => readTile(path.join(generatedDir, "tiles", n + ".bmp"))));
}
copy(path.join(generatedDir, "tiles", "APG.bmp"), path.join("tiles", "APG.bmp"));
for (const name of fs.readdirSync(path.join(generatedDir, "sounds"))) {
  if (name.endsWith(".wav")) copy(path.join(generatedDir, "sounds", name), path.join("sounds", name));
}
copy(path.join(path.dirname(translationsDir), "Tumbix.txt"), "Tumbix.txt");
copy(path.join(path.dirname(translationsDir), "Tumbix.en.txt"), "Tumbix.en.txt");

const texts = readTranslations(translationsDir);
// Every text of the page's own is in the list the translation tools read, and has its English.
const problems = pageTextProblems(pageDir, path.join(pageDir, "..", "page_texts.h"), texts);
if (problems.length) {
  for (const p of problems) console.error("site: " + p);
  console.error("site: list the page's texts there, bring the .ts files up to date " +
    "(cmake --build BUILD --target update_translations) and translate them with Linguist");
  process.exit(1);
}
// The option table's texts also under their context, as the window looks them up.
Object.assign(texts, readContextTranslations(translationsDir));
fs.writeFileSync(path.join(site, "texts.js"),
  "// The page's English texts, taken from the translations at build time.\n" +
  "window.TUMBIX_TEXTS = " + JSON.stringify(texts, null, 0) + ";\n");
console.log(`site: ${site} (${Object.keys(texts).length} translated texts)`);
