// The game in a real browser: Debian's Chromium, headless, driven over its
// DevTools protocol by puppeteer-core, loads the WebAssembly build from a
// local server and is played with touch events: the title, play, the map,
// level 2, a free item, a locked item (the page's video card, watched to its
// end) and the unlock, read through the headless driver's dump; a reload
// keeps the unlock (the store on IndexedDB). The title and level 2 are
// compared with the native headless frames of the same moments (same seed,
// same frame counts, the taps between the same frames): at most 0.5% of
// the pixels may differ by more than 24 in a channel (another GL, another
// rounding of blends and edges; seen here: at most 7). Any WebGL error or
// warning on the console fails the run, and so does any warning or error
// line of the game's own log. The title's music must play (the mixer's own
// MP3 decoder), a share must download the picture, a lost context must give
// the same frame again.
// Usage: node page_test.js WEB_DIR NATIVE_TARVELLE [CHROMIUM]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const [webArg, native, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
const webDir = webArg && path.resolve(webArg);
const SKIP = 77;
if (!webArg || !native) {
  console.error('usage: node page_test.js WEB_DIR NATIVE_TARVELLE [CHROMIUM]');
  process.exit(2);
}
if (!fs.existsSync(path.join(webDir, 'index.html'))) {
  console.log(`web: no web build in ${webDir} (scripts/web --build-only makes it); skipped`);
  process.exit(SKIP);
}
// Installed by scripts/web beside the build: asked for only once there is one.
const puppeteer = require('puppeteer-core');

const FPS = 60;
const TITLE = 330;          // 5.5 s: launch, loading screen, title
const MAP = TITLE + 360;    // play, then 6 s
const LEVEL = MAP + 360;    // level 2's button, then 6 s
const PIXEL_TOLERANCE = 24; // per channel
const SHARE_TOLERANCE = 0.005;

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) { passed++; console.log(`ok: ${what}`); } else { failed++; console.log(`FAILED: ${what}`); }
}

// A static server of the build, on the loopback only.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(webDir, path.normalize(name));
    if (!file.startsWith(webDir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The native headless run of the same moments.
function nativeFrames(dir) {
  const script = [
    `wait ${TITLE / FPS}`, `shot ${dir}/title.png`,
    'tap @MS_play-button.png', `wait ${(MAP - TITLE) / FPS}`,
    'tap @Level2.png', `wait ${(LEVEL - MAP) / FPS}`, `shot ${dir}/level.png`,
  ].join('\n') + '\n';
  fs.writeFileSync(`${dir}/moments.script`, script);
  // The page's WebGL has no ETC1: the native frames take the same RGB 565 backgrounds.
  execFileSync(native, ['--headless', '--seed', '1', '--window', '768x1024', '--no-etc1', '--script',
    `${dir}/moments.script`],
    { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, stdio: ['ignore', 'ignore', 'inherit'] });
  return { title: fs.readFileSync(`${dir}/title.png`), level: fs.readFileSync(`${dir}/level.png`) };
}

async function main() {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvelle-web-'));
  const reference = nativeFrames(tmp);
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?seed=1&window=768x1024`;
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: path.join(tmp, 'profile'),
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
      '--autoplay-policy=no-user-gesture-required'],
  });
  const glProblems = [], gameProblems = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 768, height: 1024, hasTouch: true, isMobile: false });
    page.on('console', (m) => {
      const text = m.text();
      if (/webgl|GL_INVALID|GL ERROR|glError/i.test(text) && (m.type() === 'warn' || m.type() === 'error' ||
          m.type() === 'warning')) {
        glProblems.push(text);
      }
      // The game's own warnings and errors (a sound or an image it could
      // not read, a store it could not write): none is expected on a good pack.
      if (/^\[(warn|error)\]/.test(text)) gameProblems.push(text);
      if (process.env.TARVELLE_WEB_VERBOSE) console.log(`console ${m.type()}: ${text}`);
    });
    page.on('pageerror', (e) => glProblems.push(`page error: ${e.message}`));

    const dump = () => page.evaluate(() => JSON.parse(Module.ccall('tarvelle_dump', 'string', [], [])));
    const holdAt = (f) => page.evaluate((n) => Module._tarvelle_hold_at(n), f);
    const until = async (what, test, seconds = 60) => {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        const d = await dump().catch(() => null);
        if (d && test(d)) return d;
        if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
        await new Promise((r) => setTimeout(r, 100));
      }
    };
    const atFrame = (f) => until(`frame ${f}`, (d) => Math.round(d.time * FPS) >= f || d.frames >= f);
    const where = async (image) => {
      const at = await page.evaluate((i) => Module.ccall('tarvelle_where', 'string', ['string'], [i]), image);
      if (!at) throw new Error(`no visible '${image}'`);
      const [x, y] = at.split(' ').map(Number);
      return { x, y };
    };
    const tap = async (image) => {
      const { x, y } = await where(image);
      await page.touchscreen.tap(x, y);
    };
    const ready = async () => {
      await page.waitForFunction(() => typeof Module !== 'undefined' && Module.tarvelleTimes &&
        Module.tarvelleTimes.started, { timeout: 30000 });
    };

    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await ready();
    await holdAt(TITLE);
    const loadingMs = Date.now() - t0;
    await until('the title', (s) => s.scene === 'MainScreen', 60);
    const titleMs = Date.now() - t0;
    console.log(`web: from the page's request to the loading screen ${loadingMs} ms, to the title ${titleMs} ms ` +
      '(first visit: the pack downloads from the local server)');
    let d = await atFrame(TITLE);
    check(d.scene === 'MainScreen', `the title is running (${d.scene})`);
    // The mixer decodes the MP3 music with its own decoder.
    check(d.audio.playing && /\.mp3$/.test(d.audio.musicFile), `the title's music plays (${d.audio.musicFile})`);
    const titleShot = await page.screenshot({ type: 'png' });
    fs.writeFileSync(path.join(tmp, 'web-title.png'), titleShot);

    // The context lost and given back, as a browser may: the held frame is
    // drawn again from the textures and shader made anew.
    const back = new Promise((resolve) => page.on('console', (m) => {
      if (/WebGL context is back/.test(m.text())) resolve();
    }));
    check(await page.evaluate(() => Module._tarvelle_lose_context()) === 1, 'the page loses its WebGL context');
    await Promise.race([back, new Promise((r) => setTimeout(r, 10000))]);
    await new Promise((r) => setTimeout(r, 300));
    const afterLoss = await page.screenshot({ type: 'png' });

    await tap('MS_play-button.png');
    await holdAt(MAP);
    d = await atFrame(MAP);
    check(/Map|Level/.test(d.scene), `play leads to the map (${d.scene})`);
    await tap('Level2.png');
    await holdAt(LEVEL);
    d = await atFrame(LEVEL);
    check(d.scene === 'GajraView', `level 2 is running (${d.scene})`);
    const locked = JSON.stringify(d.store.GajraView_1);
    check(locked === 'true' || locked === '1' || locked === '"1"', `the first garland is locked (${locked})`);
    const levelShot = await page.screenshot({ type: 'png' });
    fs.writeFileSync(path.join(tmp, 'web-level.png'), levelShot);

    // The free item, then the locked one: the page shows its video card.
    await tap('GV_PanelButton3.png');
    await holdAt(LEVEL + 60);
    await atFrame(LEVEL + 60);
    await tap('GV_PanelButton1.png');
    await holdAt(-1);
    await page.waitForSelector('#video-watch', { timeout: 10000 });
    check(true, 'the locked item shows the rewarded-video card');
    const calls = await page.evaluate(() => Module.tarvelleHost.calls);
    check(calls.includes('ShowRewardedVideo'), `the game asked the page for a video (${calls.join(', ')})`);
    const button = await page.$('#video-watch');
    const box = await button.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    d = await until('the unlock', (s) => s.store && JSON.stringify(s.store.GajraView_1) !== locked, 15);
    check(true, `the watched video unlocks the item (store GajraView_1 = ${JSON.stringify(d.store.GajraView_1)})`);
    const unlocked = JSON.stringify(d.store.GajraView_1);
    await page.waitForFunction(() => Module.tarvelleSaved > 0, { timeout: 10000 });

    // A reload reads the store back from IndexedDB.
    await page.reload({ waitUntil: 'load' });
    await ready();
    d = await until('the store after the reload', (s) => s.store && 'GajraView_1' in s.store, 30);
    check(JSON.stringify(d.store.GajraView_1) === unlocked,
      `the unlock is kept across a reload (${JSON.stringify(d.store.GajraView_1)})`);

    // A hidden tab is the background (sound paused), a visible one the
    // foreground again.
    const visibility = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await until('the title after the reload', (s) => s.scene === 'MainScreen', 30);
    await visibility(true);
    d = await until('the background', (s) => s.audio.effectsPaused, 5).catch(() => null);
    check(d !== null, 'a hidden tab pauses the game\'s sound');
    await visibility(false);
    d = await until('the foreground', (s) => !s.audio.effectsPaused, 5).catch(() => null);
    check(d !== null, 'a visible tab resumes it');

    // The mouse is the finger too (once a full-screen card the foreground
    // may have asked for is gone: it takes the touches while it shows).
    await atFrame(TITLE);  // the title takes touches once it has settled, as in the first run

    // Share: where the browser has no Web Share API for files (Chromium on
    // Linux), the picture is downloaded.
    const downloads = path.join(tmp, 'downloads');
    fs.mkdirSync(downloads);
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await tap('share.png');
    const shared = await page.waitForFunction(() => Module.tarvelleHost.calls.find((c) => /^shareImage\(/.test(c)),
      { timeout: 10000 }).then((h) => h.jsonValue()).catch(() => null);
    let file = null;
    for (let i = 0; i < 50 && !file; i++) {
      file = fs.readdirSync(downloads).find((f) => f.endsWith('.png'));
      if (!file) await new Promise((r) => setTimeout(r, 100));
    }
    check(shared && file && fs.statSync(path.join(downloads, file)).size > 1000,
      `share downloads the picture (${shared}, ${file})`);
    await atFrame((await dump()).frames + 60);  // the share button's press is over
    await page.waitForFunction(() => !document.querySelector('.card.full'), { timeout: 10000 });
    const play = await where('MS_play-button.png');
    await page.mouse.click(play.x, play.y);
    d = await until('the map by mouse', (s) => s.scene === 'LevelScreen', 15).catch(() => null);
    check(d !== null, 'a click on play leads to the map');
    if (d === null) fs.writeFileSync(path.join(tmp, 'web-mouse.png'), await page.screenshot({ type: 'png' }));

    // Pixels: the browser's frames against the native ones.
    const compare = await browser.newPage();
    for (const [name, web, nat, other] of [['title', titleShot, reference.title, 'the native frame'],
      ['level 2', levelShot, reference.level, 'the native frame'],
      ['the title after the context loss', afterLoss, titleShot, 'the frame before it']]) {
      const r = await compare.evaluate(async (a, b, tol) => {
        const load = (b64) => new Promise((res, rej) => {
          const i = new Image(); i.onload = () => res(i); i.onerror = rej; i.src = 'data:image/png;base64,' + b64;
        });
        const [x, y] = await Promise.all([load(a), load(b)]);
        const pixels = (img) => {
          const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
          const g = c.getContext('2d'); g.drawImage(img, 0, 0);
          return g.getImageData(0, 0, img.width, img.height).data;
        };
        if (x.width !== y.width || x.height !== y.height) return { size: `${x.width}x${x.height} vs ${y.width}x${y.height}` };
        const p = pixels(x), q = pixels(y);
        let off = 0, worst = 0;
        for (let i = 0; i < p.length; i += 4) {
          const m = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
          if (m > tol) off++;
          worst = Math.max(worst, m);
        }
        return { share: off / (p.length / 4), worst };
      }, web.toString('base64'), nat.toString('base64'), PIXEL_TOLERANCE);
      check(r.share !== undefined && r.share <= SHARE_TOLERANCE,
        `${name} matches ${other} (${r.size || `${(100 * r.share).toFixed(2)}% of pixels off by more than ${PIXEL_TOLERANCE}, worst ${r.worst}`})`);
    }
    const times = await page.evaluate(() => Module.tarvelleTimes);
    console.log(`web: page load to the game's start ${(times.started - times.page).toFixed(0)} ms (after the reload, pack cached)`);
  } catch (e) {
    check(false, e.message);
  } finally {
    await browser.close();
    server.close();
  }
  check(glProblems.length === 0, `no WebGL error or warning on the console${glProblems.length ? ': ' + glProblems.join(' | ') : ''}`);
  check(gameProblems.length === 0, `no warning or error from the game${gameProblems.length ? ': ' + gameProblems.join(' | ') : ''}`);
  if (failed === 0) fs.rmSync(tmp, { recursive: true, force: true });
  else console.log(`web: the frames are in ${tmp}`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
