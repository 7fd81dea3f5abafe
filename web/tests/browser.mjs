// The three engines from Debian, each with a fresh profile, nothing fetched
// from anywhere: Chromium through puppeteer-core over CDP, Firefox ESR through
// puppeteer-core over WebDriver BiDi, WebKitGTK through its W3C WebDriver and
// our own small client (webdriver.mjs). KWIEK_BROWSER names the engine.
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { webkitStarten } from "./webdriver.mjs";

export const ENGINE = process.env.KWIEK_BROWSER || "chromium";
export const ENGINES = ["chromium", "firefox", "webkit"];

const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const FIREFOX = process.env.FIREFOX || "/usr/bin/firefox-esr";

// dunkel: the system's colour scheme dark from the start (Firefox can change it only by a preference).
// sprachen: the languages the browser asks pages for, first the one it prefers
// (--lang does not reach navigator.languages in headless Chromium; --accept-lang does).
// sichtbar: a window on the X display, not headless (Firefox: for the accessibility bus).
export async function starten({ engine = ENGINE, breite = 1024, hoehe = 700, skala = 1, mobil = false, dunkel = false,
                                sprachen = "de-DE,de", sichtbar = false } = {}) {
  if (!ENGINES.includes(engine)) throw new Error("no engine " + engine);
  if (engine === "webkit") return webkitStarten({ breite, hoehe, skala, sprachen });
  const programm = engine === "firefox" ? FIREFOX : CHROMIUM;
  if (!existsSync(programm)) throw new Error(`${engine} is not installed: no ${programm}`);
  const profil = mkdtempSync(join(tmpdir(), `kwiek-${engine}-`));
  const viewport = { width: breite, height: hoehe, deviceScaleFactor: skala, isMobile: mobil, hasTouch: mobil };
  const browser =
    engine === "firefox"
      ? await puppeteer.launch({
          browser: "firefox",
          executablePath: programm,
          headless: !sichtbar,
          userDataDir: profil,
          extraPrefsFirefox: {
            "layout.css.prefers-color-scheme.content-override": dunkel ? 0 : 1,
            "intl.accept_languages": sprachen,
            "browser.shell.checkDefaultBrowser": false,
            "app.update.enabled": false,
            "network.captive-portal-service.enabled": false,
            "network.connectivity-service.enabled": false,
          },
          defaultViewport: { ...viewport, isMobile: false, hasTouch: false },
        })
      : await puppeteer.launch({
          executablePath: programm,
          headless: true,
          userDataDir: profil,
          args: [
            "--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--no-first-run", "--disable-default-apps", "--disable-extensions",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows", "--force-color-profile=srgb", `--accept-lang=${sprachen}`,
          ],
          defaultViewport: viewport,
        });
  const ende = async () => {
    await browser.close();
    rmSync(profil, { recursive: true, force: true });
  };
  return { browser, ende };
}

// Until lesen() gives what passt() takes, or ms have passed: what it gave last
// (a resize, a held button or a PNG of 200 % takes its time on a busy machine).
export async function bisGilt(lesen, passt, ms = 15000) {
  const ende = Date.now() + ms;
  for (;;) {
    const w = await lesen();
    if (passt(w) || Date.now() > ende) return w;
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Opens the page and waits for its first frame; every request other than the
// page's own file, and every message on the console's error stream, is kept.
// WebKit's driver reports neither console nor requests: there the page's
// console, its uncaught errors and its resource entries are watched from
// within, from the moment the page has loaded.
export async function oeffnen(browser, datei) {
  const seite = await browser.newPage();
  const fehler = [], anfragen = [];
  const eigen = pathToFileURL(datei).href;
  if (seite.on) {
    seite.on("console", (m) => {
      if (m.type() === "error" || m.type() === "assert") fehler.push(m.text());
    });
    seite.on("pageerror", (e) => fehler.push(String(e)));
    seite.on("request", (r) => {
      const u = r.url();
      if (!u.startsWith("data:") && u !== eigen) anfragen.push(u);
    });
  }
  const nachlesen = seite.on
    ? async () => {}
    : async () => {
        const [f, a] = await seite.evaluate(() => [
          window.__kwiek_fehler ? window.__kwiek_fehler.splice(0) : ["the page's console was not watched"],
          performance.getEntriesByType("resource").map((e) => e.name),
        ]);
        fehler.push(...f);
        for (const u of a) if (!u.startsWith("data:") && u !== eigen && !anfragen.includes(u)) anfragen.push(u);
      };
  // The page anew (also after "Ende"), its first frame waited for.
  let geladen = false;
  const laden = async () => {
    if (geladen) await nachlesen();
    geladen = true;
    await seite.goto(eigen, { waitUntil: "load" });
    if (!seite.on)
      await seite.evaluate(() => {
        const f = (window.__kwiek_fehler = []);
        const fehlerAlt = console.error.bind(console), assertAlt = console.assert.bind(console);
        console.error = (...a) => (f.push(a.map(String).join(" ")), fehlerAlt(...a));
        console.assert = (b, ...a) => (b || f.push("Assertion failed: " + a.map(String).join(" ")), assertAlt(b, ...a));
        addEventListener("error", (e) => f.push(String(e.error || e.message)));
        addEventListener("unhandledrejection", (e) => f.push(String(e.reason)));
      });
    await seite.waitForFunction(() => window.kwiek && window.kwiek.rahmen > 2, { timeout: 20000 });
  };
  await laden();
  return { seite, fehler, anfragen, nachlesen, laden };
}
