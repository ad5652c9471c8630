// The head of "My profile": photo or initial, name, style sentence and the ways to change them.
import { useRef, useState, type ChangeEvent } from 'react';
import { Camera, Pencil, Trash2 } from 'lucide-react';
import { initialOf } from '../../../components';
import type { ProfileView } from '../../../core';
import type { EditTarget } from '../targets';
import { removePhoto, storePhoto } from './photo';

interface HeadProps {
  readonly view: ProfileView;
  readonly photo: string | undefined;
  readonly onEdit: (target: EditTarget) => void;
}

function Avatar({ view, photo }: Pick<HeadProps, 'view' | 'photo'>) {
  if (photo !== undefined) {
    const described = view.name === '' ? 'My photo' : `Photo of ${view.name}`;
    return <img className="profile-avatar" src={photo} alt={described} width={96} height={96} />;
  }
  // The same letter as Home's badge, from the same rule.
  return (
    <span className="profile-avatar profile-avatar-letter" aria-hidden>
      {initialOf(view.name)}
    </span>
  );
}

function PhotoButtons({ hasPhoto }: { readonly hasPhoto: boolean }) {
  const picker = useRef<HTMLInputElement>(null);
  const [reading, setReading] = useState(false);

  function onPick(event: ChangeEvent<HTMLInputElement>): void {
    const input = event.currentTarget;
    const file = input.files?.[0];
    // Emptied at once, so picking the same file again is a change too.
    input.value = '';
    if (file === undefined) return;
    setReading(true);
    void storePhoto(file).finally(() => {
      setReading(false);
    });
  }

  let label = hasPhoto ? 'Change photo' : 'Add a photo';
  if (reading) label = 'Adding photo...';
  return (
    <>
      <input
        ref={picker}
        type="file"
        accept="image/*"
        hidden
        tabIndex={-1}
        aria-label="Photo file"
        onChange={onPick}
      />
      <button
        type="button"
        className="btn btn-small"
        disabled={reading}
        onClick={() => {
          picker.current?.click();
        }}
      >
        <Camera size={16} aria-hidden />
        {label}
      </button>
      {hasPhoto ? (
        <button type="button" className="btn btn-small" onClick={removePhoto}>
          <Trash2 size={16} aria-hidden />
          Remove photo
        </button>
      ) : null}
    </>
  );
}

export function ProfileHead({ view, photo, onEdit }: HeadProps) {
  return (
    <section className="tile profile-head" aria-label="About me">
      <Avatar view={view} photo={photo} />
      <div className="profile-head-text">
        <h2 className="profile-name">{view.name === '' ? 'Your name goes here' : view.name}</h2>
        {view.styleSentence === null ? (
          <p className="profile-style profile-muted">
            Answer the three style questions in Get to know me and your style shows up here in a
            sentence.
          </p>
        ) : (
          <p className="profile-style">{view.styleSentence}</p>
        )}
        <div className="profile-head-buttons">
          <PhotoButtons hasPhoto={photo !== undefined} />
          <button
            type="button"
            className="btn btn-small"
            onClick={() => {
              onEdit('name');
            }}
          >
            <Pencil size={16} aria-hidden />
            Edit name
          </button>
          <button
            type="button"
            className="btn btn-small"
            onClick={() => {
              onEdit('style');
            }}
          >
            <Pencil size={16} aria-hidden />
            Edit style
          </button>
        </div>
        <p className="profile-small">
          A photo is optional. It is shrunk on this device and saved with your plan.
        </p>
      </div>
    </section>
  );
}
