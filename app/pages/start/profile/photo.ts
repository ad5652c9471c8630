// The profile photo: a picked file is decoded on this device, cut to its largest centred
// square, shrunk to at most 256 pixels a side and kept in the plan as a JPEG data address.
// Nothing leaves the device, and a picture is never enlarged.
import { setProfile, toast } from '../../../plan';

export const photoRefused = 'That file could not be read as a picture. Try a JPEG or PNG.';

export const photoSide = 256;
export const photoQuality = 0.82;

// A decoded picture with its size, and a way to let its memory go.
interface Decoded {
  readonly source: CanvasImageSource;
  readonly width: number;
  readonly height: number;
  readonly close: () => void;
}

async function decodeWithBitmap(file: Blob): Promise<Decoded> {
  const bitmap = await createImageBitmap(file);
  return {
    source: bitmap,
    width: bitmap.width,
    height: bitmap.height,
    close: () => {
      bitmap.close();
    },
  };
}

// For web views without createImageBitmap: an image element over a temporary address.
async function decodeWithImage(file: Blob): Promise<Decoded> {
  const address = URL.createObjectURL(file);
  const image = new Image();
  try {
    image.src = address;
    await image.decode();
  } finally {
    URL.revokeObjectURL(address);
  }
  // An image element holds nothing once it is dropped.
  const close = (): void => undefined;
  return { source: image, width: image.naturalWidth, height: image.naturalHeight, close };
}

async function decode(file: Blob): Promise<Decoded | null> {
  try {
    return typeof createImageBitmap === 'function'
      ? await decodeWithBitmap(file)
      : await decodeWithImage(file);
  } catch {
    return null;
  }
}

// The JPEG data address of the picture's centred square, or null when the file is no picture
// this device can read.
export async function shrinkPhoto(file: Blob): Promise<string | null> {
  if (!file.type.startsWith('image/')) return null;
  const picture = await decode(file);
  if (picture === null) return null;
  try {
    const { width, height } = picture;
    if (!(width > 0 && height > 0)) return null;
    const square = Math.min(width, height);
    const side = Math.min(photoSide, square);
    const canvas = document.createElement('canvas');
    canvas.width = side;
    canvas.height = side;
    const context = canvas.getContext('2d');
    if (context === null) return null;
    // JPEG has no transparency: a see-through picture would otherwise turn black behind.
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, side, side);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    const left = (width - square) / 2;
    const top = (height - square) / 2;
    context.drawImage(picture.source, left, top, square, square, 0, 0, side, side);
    const address = canvas.toDataURL('image/jpeg', photoQuality);
    return address.startsWith('data:image/') ? address : null;
  } finally {
    picture.close();
  }
}

// Shrinks the picked file and keeps it as the photo. A file that is no picture, or one the
// plan will not hold, leaves the photo as it was and says so; the answer tells which it was.
export async function storePhoto(file: Blob): Promise<boolean> {
  const photo = await shrinkPhoto(file);
  const stored = photo === null ? null : setProfile({ photo });
  if (stored?.ok === true) return true;
  toast(photoRefused);
  return false;
}

export function removePhoto(): void {
  setProfile({ photo: null });
}
