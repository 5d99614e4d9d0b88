// Keeps the page's files so the game plays offline once it has been loaded.
// The network comes first, asked past the browser's HTTP cache, so a new build
// is taken as soon as it is served, however old the files it replaces; without
// a network the kept copy answers. The page keeps the two large files itself as
// it downloads them (in kDownloads), so they cross the network once and are
// stored once.
'use strict';

// Every cache of this copy of the game starts so: a site may serve many games
// from one origin, and only these caches are this worker's to delete. The page
// names its downloads' cache the same way.
const kPrefix = `vossik ${self.registration.scope} `;
const kCache = `${kPrefix}files @VOSSIK_VERSION@-@VOSSIK_SITE_STAMP@`;
const kDownloads = `${kPrefix}downloads`;
const kFiles = [@VOSSIK_SITE_FILES@].filter((name) => !name.endsWith('.gz'));
const isDownload = (url) => new URL(url).pathname.endsWith('.gz');
// The names this game's workers used before they had a prefix of their own.
const isEarlierName = (name) => name === 'vossik-downloads' ||
                                /^vossik-\d+\.\d+\.\d+-[0-9a-f]{12}$/.test(name);

self.addEventListener('install', (event) => {
  const requests = ['./', ...kFiles].map((name) => new Request(name, { cache: 'no-cache' }));
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => (name.startsWith(kPrefix) && name !== kCache && name !== kDownloads) ||
                        isEarlierName(name))
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept copy of a request, from this game's caches only.
async function kept(request) {
  const cache = await caches.open(isDownload(request.url) ? kDownloads : kCache);
  return (await cache.match(request, { ignoreSearch: true })) || Response.error();
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request, { cache: 'no-cache' }).then((response) => {
    // The downloads are the page's to keep, once checked.
    if (response.ok && !isDownload(request.url)) {
      const copy = response.clone();
      caches.open(kCache).then((cache) => cache.put(request, copy)).catch(() => {});
    }
    return response;
  }, () => kept(request)));
});
