// Screenshots of both windows at 100 %, 200 %, on a phone either way up and on
// a short screen, for a person to
// look at: node ansehen.mjs PAGE OUTDIR [LANGUAGES] (writes web-titel-*.png,
// web-simulation-*.png; with LANGUAGES, say en-GB,en, as a browser asking for them
// and with -LANGUAGE in their names)
import { starten, oeffnen } from "./browser.mjs";
const [datei, ziel, sprachen] = process.argv.slice(2);
const zusatz = sprachen ? "-" + sprachen.split(",")[0] : "";
const faelle = [
  { name: "100", breite: 1024, hoehe: 700, skala: 1 },
  { name: "200", breite: 1024, hoehe: 700, skala: 2 },
  { name: "telefon", breite: 390, hoehe: 844, skala: 3, mobil: true },
  { name: "telefon-quer", breite: 844, hoehe: 390, skala: 3, mobil: true },
  { name: "niedrig", breite: 1280, hoehe: 600, skala: 1 },
];
for (const f of faelle) {
  const { browser, ende } = await starten(sprachen ? { ...f, sprachen } : f);
  const { seite, fehler } = await oeffnen(browser, datei);
  await seite.screenshot({ path: `${ziel}/web-titel-${f.name}${zusatz}.png` });
  await seite.click("#Panel2");
  await seite.click("#CheckBox1");
  await seite.click("#interaktion");
  await new Promise((r) => setTimeout(r, 500));
  await seite.screenshot({ path: `${ziel}/web-simulation-${f.name}${zusatz}.png` });
  console.log(f.name, fehler.length ? fehler : "ohne Fehler");
  await ende();
}
