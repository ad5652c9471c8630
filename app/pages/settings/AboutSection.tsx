// About: the product, its version as the core reports it, and what it is not.
import { ProductMark } from '../../components';
import { call } from '../../core';
import { Section } from './Section';

function versionOfCore(): string {
  const version = call('core.version', {});
  return version.ok ? version.value : '';
}

export function AboutSection() {
  return (
    <Section id="about" title="About">
      <div className="settings-about">
        <ProductMark size={40} />
        <div>
          <p className="settings-row-title">Tovrika</p>
          <p className="settings-row-line">Version {versionOfCore()}</p>
        </div>
      </div>
      <p className="settings-row-line">
        Tovrika supports habits and planning. It does not give medical, financial or legal advice.
      </p>
    </Section>
  );
}
