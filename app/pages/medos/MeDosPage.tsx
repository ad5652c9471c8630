// Me Dos: the to-dos with a reason, as a ranked list (with its done tab) or as this week's
// board, narrowed to one scorecard by the chips. The phone chooses among the three at once.
import { Plus } from 'lucide-react';
import { Segmented, useNarrow } from '../../components';
import { openMeDoForm } from '../../plan';
import { EmptyState } from './EmptyState';
import { FilterChips } from './FilterChips';
import { MeDoListPanel } from './MeDoListPanel';
import { useMeDosPage } from './useMeDosPage';
import type { MeDosPageState } from './useMeDosPage';
import { WeekBoard } from './WeekBoard';
import './medos.css';

function AddButton({ label, primary }: { readonly label: string; readonly primary: boolean }) {
  return (
    <button
      type="button"
      className={primary ? 'btn btn-primary' : 'btn'}
      onClick={() => {
        openMeDoForm();
      }}
    >
      <Plus aria-hidden="true" size={18} />
      {label}
    </button>
  );
}

function Body({ page, phone }: { readonly page: MeDosPageState; readonly phone: boolean }) {
  const { answer } = page;
  if (answer.emptyState !== null) return <EmptyState empty={answer.emptyState} />;
  if (answer.week !== null) {
    return (
      <WeekBoard
        board={answer.week}
        onTick={(id, done) => {
          page.tick(id, done);
        }}
      />
    );
  }
  if (answer.list === null) return null;
  return (
    <MeDoListPanel
      list={answer.list}
      phone={phone}
      ranked={page.view === 'list' && page.show === 'todo'}
      onTick={page.tick}
      onShowAll={() => {
        page.setFilter(null);
      }}
    />
  );
}

function Chips({ page, phone }: { readonly page: MeDosPageState; readonly phone: boolean }) {
  if (page.answer.chips === null) return null;
  return (
    <FilterChips
      chips={page.answer.chips}
      filter={page.filter}
      onFilter={page.setFilter}
      strip={phone}
    />
  );
}

function WideMeDos({ page }: { readonly page: MeDosPageState }) {
  const { answer } = page;
  return (
    <article className="medos-page medos-wide">
      <header className="medos-head">
        <div>
          <h1>{answer.title}</h1>
          <p className="muted">{answer.intro}</p>
        </div>
        <AddButton label={answer.addLabel} primary />
      </header>
      <div className="medos-toolbar">
        <Segmented
          label="View"
          value={page.view}
          onChange={page.setView}
          options={[
            { value: 'list', label: 'To Do for Me' },
            { value: 'week', label: answer.showLabels.week },
          ]}
        />
        {page.view === 'list' && answer.hasAny && (
          <Segmented
            label="Show"
            value={page.show}
            onChange={page.setShow}
            options={[
              { value: 'todo', label: answer.showLabels.todo },
              { value: 'done', label: answer.showLabels.done },
            ]}
          />
        )}
      </div>
      <Chips page={page} phone={false} />
      <Body page={page} phone={false} />
    </article>
  );
}

function PhoneMeDos({ page }: { readonly page: MeDosPageState }) {
  const { answer } = page;
  return (
    <article className="medos-page medos-phone">
      <h1 className="sr-only">{answer.title}</h1>
      <Segmented
        label="Show"
        value={page.view === 'week' ? 'week' : page.show}
        onChange={(value) => {
          if (value === 'week') {
            page.setView('week');
          } else {
            page.setView('list');
            page.setShow(value);
          }
        }}
        options={[
          { value: 'todo', label: answer.showLabels.todo },
          { value: 'done', label: answer.showLabels.done },
          { value: 'week', label: answer.showLabels.week },
        ]}
      />
      <Chips page={page} phone />
      {answer.hasAny && (
        <div className="medos-phone-add">
          <AddButton label={answer.addLabel} primary={false} />
        </div>
      )}
      <Body page={page} phone />
    </article>
  );
}

export function MeDosPage() {
  const page = useMeDosPage();
  const phone = useNarrow();
  return phone ? <PhoneMeDos page={page} /> : <WideMeDos page={page} />;
}
