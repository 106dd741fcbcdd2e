// The page's side of the game, run before the program starts: one tab at a time, the player's
// files kept in the browser's storage, and a few questions the page (and its test) can ask the
// running game. (SDL itself starts the sound at the first press: browsers allow none before.)

// SDL keeps the per-user folder (the save, the settings, the game service's file) under here.
var HEXAFLIP_STORAGE = '/libsdl';

var hexaflipPage = {
  // 'loading', 'waiting' (the game is open in another tab), 'running' or 'failed'.
  state: 'loading',
  syncing: false,
  syncAgain: false,
  firstFrame: null,
};

function hexaflipShow(text) {
  var message = document.getElementById('message');
  if (!message) return;
  message.textContent = text;
  message.hidden = !text;
}

// Writes the storage folder to IndexedDB once the program has finished what it is doing (a save
// is a temporary file renamed over the old one: both steps come before the copy starts). A
// write that comes during a copy is copied right after it, so the last write always reaches
// the browser's storage.
function hexaflipSync() {
  if (hexaflipPage.syncing || hexaflipPage.syncAgain) {
    hexaflipPage.syncAgain = true;
    return;
  }
  hexaflipPage.syncing = true;
  setTimeout(function () {
    FS.syncfs(false, function (error) {
      hexaflipPage.syncing = false;
      if (error) console.error('hexaflip: the browser storage could not be written', error);
      if (hexaflipPage.syncAgain) {
        hexaflipPage.syncAgain = false;
        hexaflipSync();
      }
    });
  }, 0);
}

function hexaflipInStorage(path) {
  return typeof path === 'string' && path.indexOf(HEXAFLIP_STORAGE + '/') === 0;
}

// Every file the game closes after writing, renames or removes in its folder is synced at once:
// a save is written to a temporary file and renamed, and both reach the storage together.
function hexaflipWatchWrites() {
  var close = FS.close, rename = FS.rename, unlink = FS.unlink;
  FS.close = function (stream) {
    var wrote = hexaflipInStorage(stream.path) && (stream.flags & 3) !== 0;
    var result = close.apply(this, arguments);
    if (wrote) hexaflipSync();
    return result;
  };
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    if (hexaflipInStorage(from) || hexaflipInStorage(to)) hexaflipSync();
    return result;
  };
  FS.unlink = function (path) {
    var result = unlink.apply(this, arguments);
    if (hexaflipInStorage(path)) hexaflipSync();
    return result;
  };
}

// Reads the storage folder from IndexedDB, then lets the program start.
function hexaflipOpenStorage() {
  FS.mkdir(HEXAFLIP_STORAGE);
  FS.mount(IDBFS, {}, HEXAFLIP_STORAGE);
  FS.syncfs(true, function (error) {
    if (error) console.error('hexaflip: the browser storage could not be read', error);
    hexaflipWatchWrites();
    removeRunDependency('hexaflip-storage');
  });
}

// One tab plays at a time, so that one alone writes the files: a second one waits, says so, and
// starts once the first is closed.
function hexaflipTakeTheTab(start) {
  if (!navigator.locks) {
    start();  // a page outside a secure context has no locks
    return;
  }
  navigator.locks.request('hexaflip-game', { ifAvailable: true }, function (lock) {
    if (lock) {
      start();
      return new Promise(function () {});  // held while the page lives
    }
    hexaflipPage.state = 'waiting';
    hexaflipShow('Hexaflip is already open in another tab.');
    return navigator.locks.request('hexaflip-game', function () {
      hexaflipPage.state = 'loading';
      hexaflipShow('Loading\u2026');
      start();
      return new Promise(function () {});
    });
  });
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('hexaflip-storage');
  hexaflipTakeTheTab(hexaflipOpenStorage);
});

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  // The program's first frame is drawn in the next animation frame, before this one runs.
  requestAnimationFrame(function () {
    hexaflipPage.firstFrame = performance.now();
    hexaflipPage.state = 'running';
    hexaflipShow('');
  });
});

Module.onAbort = function () {
  hexaflipPage.state = 'failed';
  hexaflipShow('Hexaflip stopped. Reload the page to play again.');
};

// No menu, scroll, zoom or selection steals a gesture on the canvas.
if (Module.canvas) {
  Module.canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
}
document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
document.addEventListener('touchmove', function (event) { event.preventDefault(); },
                          { passive: false });

// Canvas pixels (as the game gives them) to the page's coordinates.
function hexaflipToPage(text) {
  if (!text) return null;
  var point = text.split(' ').map(Number);
  var canvas = Module.canvas, box = canvas.getBoundingClientRect();
  return { x: box.left + point[0] * box.width / canvas.width,
           y: box.top + point[1] * box.height / canvas.height };
}

Module.hexaflip = {
  state: function () { return hexaflipPage.state; },
  firstFrame: function () { return hexaflipPage.firstFrame; },
  storageIdle: function () { return !hexaflipPage.syncing && !hexaflipPage.syncAgain; },
  // The UI as the script driver's "dump" writes it (canvas units of 1080 x 1920).
  ui: function () { return Module.ccall('hexaflip_ui', 'string', [], []); },
  button: function (name) {
    return hexaflipToPage(Module.ccall('hexaflip_button', 'string', ['string'], [name]));
  },
  cell: function (x, y) {
    return hexaflipToPage(Module.ccall('hexaflip_cell', 'string', ['number', 'number'], [x, y]));
  },
  board: function () { return Module.ccall('hexaflip_board', 'string', [], []); },
  turn: function () {
    var text = Module.ccall('hexaflip_turn', 'string', [], []);
    if (!text) return null;
    var parts = text.split(' ').map(Number);
    return { turn: parts[0], moves: parts[1] };
  },
};
