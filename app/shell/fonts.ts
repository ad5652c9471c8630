// The page's own font faces, loaded while the core is compiling, so that the first screen is
// laid out in them straight away. Laid out before they arrive, every text style first goes
// through the fallback fonts, which costs a WebKit window about a third of a second at
// start-up, and the screen changes again when they come. A face that fails, or takes longer
// than the limit, holds nothing up: its fallback is used.
export function loadFonts(limitMs = 1500): Promise<void> {
  if (typeof document === 'undefined' || !('fonts' in document)) return Promise.resolve();
  const faces = [...document.fonts].map((face) => face.load().catch(() => null));
  let timer: ReturnType<typeof setTimeout> | undefined;
  const limit = new Promise<void>((resolve) => {
    timer = setTimeout(resolve, limitMs);
  });
  return Promise.race([Promise.all(faces).then(() => undefined), limit]).finally(() => {
    clearTimeout(timer);
  });
}
