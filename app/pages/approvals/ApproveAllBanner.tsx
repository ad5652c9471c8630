// "Approve all": every waiting proposal's first choice at once, except those that only open a
// screen, then one toast counting what came true.
import type { ApprovalsBanner } from '../../core';
import { call } from '../../core';
import { approveAllProposals, openCheckIn, toast } from '../../plan';

function approveAll(banner: ApprovalsBanner): void {
  const approved = approveAllProposals();
  if (!approved.ok) {
    toast(approved.error);
    return;
  }
  const words = call('guidance.approveAllWords', { ids: banner.ids });
  if (!words.ok) {
    toast(words.error);
    return;
  }
  toast(words.value.toast, 'good');
  if (words.value.openCheckIn) openCheckIn();
}

export function ApproveAllBanner({ banner }: { readonly banner: ApprovalsBanner }) {
  return (
    <section className="tile approvals-banner" aria-labelledby="approvals-banner-heading">
      <div className="approvals-banner-words">
        <h2 id="approvals-banner-heading">{banner.heading}</h2>
        <p>{banner.text}</p>
      </div>
      <button
        type="button"
        className="btn btn-primary"
        onClick={() => {
          approveAll(banner);
        }}
      >
        {banner.button}
      </button>
    </section>
  );
}
