// The private questions, one tile per section. Nothing here is scored; each answer is stored as
// it is typed or picked.
import { AgreeScale, GrowingTextArea, SupportCard } from '../../../components';
import { setReflection, usePlanStore } from '../../../plan';
import { reflectionSections } from './questions';
import type { ReflectionSection, SliderQuestion, TextQuestion } from './questions';

interface CrisisProps {
  readonly crisis: readonly string[];
}

function TextAnswer({ question, crisis }: { readonly question: TextQuestion } & CrisisProps) {
  const stored = usePlanStore((state) => state.data.reflection[question.id]);
  const fieldId = `start-${question.id}`;
  return (
    <div className="reflection-question">
      <label htmlFor={fieldId} className="reflection-label">
        {question.question}
      </label>
      <GrowingTextArea
        id={fieldId}
        value={typeof stored === 'string' ? stored : ''}
        onChange={(text) => {
          setReflection(question.id, text);
        }}
      />
      {crisis.includes(question.id) ? <SupportCard /> : null}
    </div>
  );
}

function SliderAnswer({ question }: { readonly question: SliderQuestion }) {
  const stored = usePlanStore((state) => state.data.reflection[question.id]);
  return (
    <div className="reflection-question">
      <p className="reflection-label">{question.question}</p>
      <AgreeScale
        label={question.question}
        ends={question.ends}
        value={typeof stored === 'number' ? stored : null}
        onChange={(value) => {
          setReflection(question.id, value);
        }}
      />
    </div>
  );
}

function SectionTile({ section, crisis }: { readonly section: ReflectionSection } & CrisisProps) {
  const titleId = `start-section-${section.name.toLowerCase().replace(/\W+/g, '-')}`;
  return (
    <section className="tile reflection-tile" aria-labelledby={titleId}>
      <header className="reflection-tile-head">
        <h2 id={titleId}>{section.name}</h2>
        <p>{section.subtitle}</p>
      </header>
      {section.questions.map((question) =>
        question.kind === 'text' ? (
          <TextAnswer key={question.id} question={question} crisis={crisis} />
        ) : (
          <SliderAnswer key={question.id} question={question} />
        ),
      )}
    </section>
  );
}

export function ReflectionSections({ crisis }: CrisisProps) {
  return (
    <>
      {reflectionSections.map((section) => (
        <SectionTile key={section.name} section={section} crisis={crisis} />
      ))}
    </>
  );
}
