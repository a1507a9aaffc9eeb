// The page's side of the game: the store's IndexedDB file system, the host
// the game calls (cards in place of advertisements and rewarded videos,
// links, sharing, connectivity), the audio unlocked at the first touch, and
// the times of the first screens for measurement.
(function () {
  var store = '/data';
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(store);
    FS.mount(IDBFS, {}, store);
    addRunDependency('store');
    FS.syncfs(true, function (err) {
      if (err) console.warn('store: the saved game could not be read: ' + err);
      removeRunDependency('store');
    });
  });

  // Written back after each frame that changed the store; one write at a
  // time, a change during a write written after it.
  var writing = false, again = false;
  Module.tarvelleSaved = 0;
  Module.tarvelleStoreChanged = function () {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.warn('store: the game could not be saved: ' + err);
      else Module.tarvelleSaved++;
      if (again) { again = false; Module.tarvelleStoreChanged(); }
    });
  };

  Module.tarvelleStarted = function () {
    Module.tarvelleTimes.started = performance.now();
    var loading = document.getElementById('loading');
    if (loading) loading.remove();
  };

  // Browsers keep a page's audio suspended until the player touches it.
  function unlockAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockAudio, true);
  });

  var cards = {};
  function card(kind, html, seconds) {
    if (cards[kind]) cards[kind].remove();
    var el = document.createElement('div');
    el.className = 'card ' + kind;
    el.innerHTML = html;
    document.body.appendChild(el);
    cards[kind] = el;
    if (seconds) setTimeout(function () { close(kind, el); }, seconds * 1000);
    return el;
  }
  function close(kind, el) {
    if (cards[kind] === el) { el.remove(); delete cards[kind]; }
  }
  function notice(text) {
    card('notice', '').textContent = text;
    setTimeout(function () { close('notice', cards.notice); }, 2000);
  }
  function open(url) { window.open(url, '_blank', 'noopener'); }
  var storePage = 'https://play.google.com/store/apps/details?id=com.tarvelle.bridal';

  function rewardedVideo() {
    var el = card('full', '<div>A rewarded video would play here.</div>' +
      '<div><button id="video-watch">Watch</button><button id="video-skip">Skip</button></div>');
    el.querySelector('#video-skip').onclick = function () { close('full', el); };
    el.querySelector('#video-watch').onclick = function () {
      var left = 3;
      el.firstChild.textContent = 'The video plays: ' + left + ' s';
      el.lastChild.remove();
      var tick = setInterval(function () {
        if (--left > 0) { el.firstChild.textContent = 'The video plays: ' + left + ' s'; return; }
        clearInterval(tick);
        close('full', el);
        Module._tarvelle_video_watched();
      }, 1000);
    };
  }

  function share(path) {
    var bytes;
    // The game names the file in its writable folder, as for the phone's host.
    if (path.charAt(0) !== '/') path = store + '/' + path;
    try { bytes = FS.readFile(path); } catch (e) { notice('Nothing to share'); return; }
    var file = new File([bytes], 'tarvelle.png', { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: 'Tarvelle' }).catch(function () {});
      return;
    }
    var a = document.createElement('a');
    a.href = URL.createObjectURL(file);
    a.download = 'tarvelle.png';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 10000);
  }

  var methods = {
    showBannerAd: function () { notice('Banner advertisement'); },
    ShowFullScreenAd: function () {
      card('full', '<div>A full-screen advertisement would show here.</div>', 1.5);
    },
    requestFullScreenAd: function () {},
    requestRewardedVideo: function () {},
    ShowRewardedVideo: rewardedVideo,
    shareImage: share,
    rateUs: function () { open(storePage); },
    moreApps: function () { open('https://play.google.com/store/search?q=tarvelle'); },
    exitGameAdPopup: function () { notice('Close the tab to leave'); },
    isConnectedToInternet: function () { return navigator.onLine; },
  };

  Module.tarvelleHost = {
    calls: [],
    call: function (cls, method, signature, arg) {
      var fn = methods[method];
      if (!fn) return -1;
      this.calls.push(arg === null ? method : method + '(' + arg + ')');
      return fn(arg) ? 1 : 0;
    },
  };
})();
