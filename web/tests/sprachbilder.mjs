// The simulation window's column of controls in each language the page speaks,
// side by side, for a person to see that no caption is cut:
//   node sprachbilder.mjs PAGE OUTDIR [ENGINE]
// writes OUTDIR/web-sprachen.png, the languages left to right, each at 100 % in a
// 1024 × 700 window whose browser asks for that language first, as a student's would.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { starten, oeffnen } from "./browser.mjs";
const [datei, ziel, engine = "chromium"] = process.argv.slice(2);
const SPRACHEN = ["de", "en", "fr", "es", "it", "nl", "pl", "pt-BR"];
const arbeit = mkdtempSync(join(tmpdir(), "kwiek-sprachen-"));

for (const sprache of SPRACHEN) {
  const { browser, ende } = await starten({ engine, sprachen: `${sprache},${sprache.split("-")[0]}` });
  try {
    const { seite, fehler } = await oeffnen(browser, datei);
    await seite.click("#Panel2"); // Start
    await new Promise((r) => setTimeout(r, 500));
    // From the plot's right edge to the window's, over the window's client area.
    const feld = await seite.evaluate(() => {
      const bild = document.getElementById("PaintBox1").getBoundingClientRect();
      const fenster = document.getElementById("Kwiekform").getBoundingClientRect();
      return { x: bild.right, y: bild.top, width: fenster.right - bild.right, height: bild.height };
    });
    await seite.screenshot({ path: join(arbeit, `${sprache}.png`), clip: feld });
    console.log(sprache, await seite.evaluate(() => document.documentElement.lang), fehler.length ? fehler : "ohne Fehler");
  } finally {
    await ende();
  }
}

const teile = SPRACHEN.flatMap((s) => ["-label", s, join(arbeit, `${s}.png`)]);
const m = spawnSync("montage", [...teile, "-tile", `${SPRACHEN.length}x1`, "-geometry", "+4+4", "-pointsize", "14",
                                join(ziel, "web-sprachen.png")], { stdio: "inherit" });
rmSync(arbeit, { recursive: true, force: true });
if (m.status !== 0) throw new Error("montage failed: " + (m.error || m.status));
console.log(`wrote ${join(ziel, "web-sprachen.png")}`);
