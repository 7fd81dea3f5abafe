// What the accessibility tests share: axe-core's script put into a page by the
// driver, a page 320 CSS pixels wide in each engine, forced colours in Chromium.
import { readFileSync, existsSync } from "node:fs";
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import { ENGINE } from "./browser.mjs";

const require = createRequire(import.meta.url);
let axeQuelle = null;
function axeSkript() {
  if (axeQuelle === null) {
    let pfad;
    try {
      pfad = require.resolve("axe-core/axe.min.js");
    } catch {
      throw new Error("axe-core is not installed: npm ci in web/ (web/package-lock.json pins it)");
    }
    axeQuelle = readFileSync(pfad, "utf8");
  }
  return axeQuelle;
}

// Every WCAG 2.0, 2.1 and 2.2 rule of levels A and AA, and axe's best practices.
export const REGELN = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];

// axe into the page as the driver's script (the page's policy admits no script of
// its own besides the page's), once per document; its version back.
export async function axeLaden(seite) {
  const da = await seite.evaluate(() => typeof window.axe === "object" && window.axe.version);
  if (da) return da;
  await seite.evaluate(new Function(axeSkript() + "\n;return null;"));
  const version = await seite.evaluate(() => typeof window.axe === "object" && window.axe.version);
  if (!version) throw new Error("axe did not start in the page");
  return version;
}

// axe's run over the whole document, in a plain form: each result's rule, its
// impact and the elements it names with axe's summary of why.
export async function axePruefen(seite, regeln = REGELN) {
  await axeLaden(seite);
  return seite.evaluate(async (regeln) => {
    const nur = regeln.some((r) => /^(wcag|best-)/.test(r)) ? { type: "tag", values: regeln } : { type: "rule", values: regeln };
    const r = await window.axe.run(document, { runOnly: nur, resultTypes: ["violations", "incomplete"] });
    const kurz = (liste) => liste.map((x) => ({
      regel: x.id, gewicht: x.impact,
      knoten: x.nodes.map((n) => ({ ziel: n.target.join(" "), warum: (n.failureSummary || "").replace(/^Fix (any|all) of the following:\s*/, "").trim() })),
    }));
    return { verstoesse: kurz(r.violations), offen: kurz(r.incomplete), bestanden: r.passes.length };
  }, regeln);
}

// WebKitGTK's window is never narrower than 447 px (MiniBrowser's tool bar): there the
// page is zoomed in as a person would, by Ctrl+Plus to MiniBrowser itself (xdotool),
// until its viewport is at most so many CSS pixels wide. In the other engines the
// viewport is simply that size.
export async function schmal(browser, seite, breite) {
  if (ENGINE !== "webkit") return;
  const env = leseUmgebung(browser.process().pid);
  if (!env.DISPLAY) throw new Error("WebKitWebDriver's display is not known");
  for (let i = 0; i < 8; ++i) {
    const w = await seite.evaluate(() => innerWidth);
    if (w <= breite) return;
    const r = spawnSync("xdotool", ["search", "--onlyvisible", "--class", "MiniBrowser", "windowfocus", "--sync", "key", "--clearmodifiers", "ctrl+plus"],
      { env: { ...process.env, DISPLAY: env.DISPLAY }, encoding: "utf8", timeout: 10000 });
    if (r.status !== 0) throw new Error("xdotool could not zoom MiniBrowser: " + (r.stderr || r.error));
    await seite.waitForFunction(`innerWidth < ${w}`, { timeout: 5000 });
    await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  throw new Error(`WebKitGTK's page did not zoom to ${breite} CSS px`);
}
function leseUmgebung(pid) {
  const datei = `/proc/${pid}/environ`;
  if (!existsSync(datei)) return {};
  return Object.fromEntries(readFileSync(datei, "utf8").split("\0").filter(Boolean)
    .map((z) => [z.slice(0, z.indexOf("=")), z.slice(z.indexOf("=") + 1)]));
}

// A browser's width for a viewport of `breite` CSS px: WebKitGTK's least window,
// zoomed in (two steps of MiniBrowser's zoom, 1.44, bring 460 px to 319 CSS px).
const ZOOMEN = (breite) => ENGINE === "webkit" && breite < 447;
export const fensterBreite = (breite) => (ZOOMEN(breite) ? Math.ceil(breite * 1.44) : breite);
export const fensterHoehe = (hoehe, breite) => (ZOOMEN(breite) ? Math.ceil(hoehe * 1.44) : hoehe);

// Windows' contrast themes, as Chromium's DevTools emulate them: forced colours,
// and more contrast asked for.
export async function erzwungeneFarben(seite, an = true) {
  if (ENGINE !== "chromium") throw new Error("forced colours are emulated in Chromium alone");
  const cdp = await seite.createCDPSession();
  await cdp.send("Emulation.setEmulatedMedia", {
    features: [{ name: "forced-colors", value: an ? "active" : "" }, { name: "prefers-contrast", value: an ? "more" : "" }],
  });
  const ja = await seite.evaluate(() => matchMedia("(forced-colors: active)").matches && matchMedia("(prefers-contrast: more)").matches);
  if (ja !== an) throw new Error("the page did not take the emulated forced colours");
  await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// WCAG's contrast of two colours given as CSS rgb()/rgba() strings (alpha left aside).
export function kontrast(a, b) {
  const leucht = (s) => {
    const m = /rgba?\(\s*([\d.]+)[,\s]+([\d.]+)[,\s]+([\d.]+)/.exec(s);
    if (!m) throw new Error("no colour: " + s);
    const [r, g, bl] = [m[1], m[2], m[3]].map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [leucht(a), leucht(b)];
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}
