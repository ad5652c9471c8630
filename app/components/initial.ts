// The first letter of a name as a reader sees it: an accented letter or an emoji stays whole.
// A name with nothing in it is "Me", so its letter is M.

// Two plain ASCII characters are never one letter to a reader, so a name that starts that
// way needs no segmenter; building the first one costs the page a noticeable moment at start.
function startsPlain(text: string): boolean {
  const first = text.charCodeAt(0);
  const second = text.charCodeAt(1);
  return first > 0x20 && first < 0x7f && (Number.isNaN(second) || second < 0x80);
}
let segmenter: Intl.Segmenter | null = null;

export function initialOf(name: string): string {
  const trimmed = name.trim();
  const text = trimmed === '' ? 'Me' : trimmed;
  if (startsPlain(text)) return text.charAt(0).toUpperCase();
  segmenter ??= new Intl.Segmenter();
  const first = segmenter.segment(text)[Symbol.iterator]().next();
  return first.done === true ? 'M' : first.value.segment.toUpperCase();
}
