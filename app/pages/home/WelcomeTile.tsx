// Home before any goal is active: what the app does and the way in.
import { navigate } from '../../plan';
import { ProductMark } from '../../components';

export function WelcomeTile() {
  return (
    <section className="tile home-tile home-welcome" aria-labelledby="home-welcome-title">
      <ProductMark size={56} />
      <h2 id="home-welcome-title">Your whole life on one screen</h2>
      <p>
        Plan across four scorecards, give each goal a way to know how it is going, check in with one
        tap, and see whether you are in balance.
      </p>
      <button
        type="button"
        className="btn btn-primary"
        onClick={() => {
          navigate('start');
        }}
      >
        Get started
      </button>
    </section>
  );
}
