// The test window has no drawing surface, so these put a stand-in for the decoder and canvas in
// its place: enough to see what the photo steps ask of them, and what happens to the answer.
// The real pictures are shrunk in the browser tests.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { dismissToast, getState, setProfile } from '../../../plan';
import { emptyPlan, unwrap } from '../../home/testing';
import { photoRefused, storePhoto } from './photo';

const oldPhoto = 'data:image/jpeg;base64,b2xk';

function standIns(width: number, height: number, encoded: string) {
  const close = vi.fn();
  const drawImage = vi.fn();
  const context = { fillRect: vi.fn(), drawImage, fillStyle: '', imageSmoothingQuality: 'low' };
  vi.stubGlobal(
    'createImageBitmap',
    vi.fn(() => Promise.resolve({ width, height, close })),
  );
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(
    context as unknown as CanvasRenderingContext2D,
  );
  const toDataURL = vi.spyOn(HTMLCanvasElement.prototype, 'toDataURL').mockReturnValue(encoded);
  return { close, drawImage, context, toDataURL };
}

beforeEach(() => {
  emptyPlan();
  unwrap(setProfile({ photo: oldPhoto }));
  for (const { id } of getState().toasts) dismissToast(id);
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

const picture = new File(['not really'], 'me.png', { type: 'image/png' });

describe('storePhoto', () => {
  it.each([
    // width, height: the square's corner and side in the picture, and the canvas's side
    [4000, 3000, [500, 0, 3000, 3000], 256],
    [100, 300, [0, 100, 100, 100], 100],
    [256, 256, [0, 0, 256, 256], 256],
  ])('draws the middle of a %i by %i picture', async (width, height, square, side) => {
    const jpeg = 'data:image/jpeg;base64,bmV3';
    const { close, drawImage, context, toDataURL } = standIns(width, height, jpeg);
    expect(await storePhoto(picture)).toBe(true);
    expect(drawImage).toHaveBeenCalledWith(expect.anything(), ...square, 0, 0, side, side);
    expect(context.imageSmoothingQuality).toBe('high');
    expect(toDataURL).toHaveBeenCalledWith('image/jpeg', 0.82);
    expect(close).toHaveBeenCalled();
    expect(getState().data.profile.photo).toBe(jpeg);
    expect(getState().toasts).toEqual([]);
  });

  it.each([
    ['a picture with no width', () => standIns(0, 300, 'data:image/jpeg;base64,bmV3')],
    [
      'a photo the plan will not hold',
      () => standIns(300, 300, `data:image/jpeg;base64,${'A'.repeat(400_000)}`),
    ],
    [
      'a file that does not decode',
      () =>
        vi.stubGlobal(
          'createImageBitmap',
          vi.fn(() => Promise.reject(new Error('broken'))),
        ),
    ],
  ])('refuses %s and keeps the old photo', async (_, stand) => {
    stand();
    expect(await storePhoto(picture)).toBe(false);
    expect(getState().data.profile.photo).toBe(oldPhoto);
    expect(getState().toasts.map((t) => t.text)).toEqual([photoRefused]);
  });

  it('refuses a file that is not a picture before reading it', async () => {
    const { drawImage } = standIns(300, 300, 'data:image/jpeg;base64,bmV3');
    const notes = new File(['Walk every morning'], 'notes.txt', { type: 'text/plain' });
    expect(await storePhoto(notes)).toBe(false);
    expect(createImageBitmap).not.toHaveBeenCalled();
    expect(drawImage).not.toHaveBeenCalled();
    expect(getState().data.profile.photo).toBe(oldPhoto);
    expect(getState().toasts.map((t) => t.text)).toEqual([photoRefused]);
  });
});
