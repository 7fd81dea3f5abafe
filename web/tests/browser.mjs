// Headless Chromium from Debian, driven through puppeteer-core: a fresh
// profile each time, nothing fetched from anywhere.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

// sprachen: the languages the browser asks pages for, first the one it prefers
// (--lang does not reach navigator.languages in headless Chromium; --accept-lang does).
export async function starten({ breite = 1024, hoehe = 700, skala = 1, mobil = false, sprachen = "de-DE,de" } = {}) {
  const profil = mkdtempSync(join(tmpdir(), "kwiek-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profil,
    args: [
      "--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--no-first-run", "--disable-default-apps", "--disable-extensions",
      "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
      "--disable-backgrounding-occluded-windows", "--force-color-profile=srgb", `--accept-lang=${sprachen}`,
    ],
    defaultViewport: { width: breite, height: hoehe, deviceScaleFactor: skala, isMobile: mobil, hasTouch: mobil },
  });
  const ende = async () => {
    await browser.close();
    rmSync(profil, { recursive: true, force: true });
  };
  return { browser, ende };
}

// Opens the page and waits for its first frame; every request other than the
// page's own file, and every message on the console's error stream, is kept.
export async function oeffnen(browser, datei) {
  const seite = await browser.newPage();
  const fehler = [], anfragen = [];
  seite.on("console", (m) => {
    if (m.type() === "error" || m.type() === "assert") fehler.push(m.text());
  });
  seite.on("pageerror", (e) => fehler.push(String(e)));
  seite.on("request", (r) => {
    const u = r.url();
    if (!u.startsWith("data:") && u !== pathToFileURL(datei).href) anfragen.push(u);
  });
  await seite.goto(pathToFileURL(datei).href, { waitUntil: "load" });
  await seite.waitForFunction(() => window.kwiek && window.kwiek.rahmen > 2, { timeout: 15000 });
  return { seite, fehler, anfragen };
}
