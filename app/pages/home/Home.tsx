// Home: how the whole plan stands, what is due today and what needs attention. The desk and
// the phone arrangement each keep their own list of Me Dos ticked during this visit; both are
// dropped when Home is left, so done Me Dos are gone on return.
import { useCallback, useState } from 'react';
import { useNarrow } from '../../components';
import { DeskHome } from './DeskHome';
import { PhoneHome } from './PhoneHome';
import { useHomeAnswer, useHomeLookup } from './useHome';
import './home.css';

type Kept = readonly string[];

function keep(list: Kept, id: string, nowDone: boolean): Kept {
  if (nowDone) return list.includes(id) ? list : [...list, id];
  return list.filter((kept) => kept !== id);
}

export function Home() {
  const narrow = useNarrow();
  const [keptDesk, setKeptDesk] = useState<Kept>([]);
  const [keptPhone, setKeptPhone] = useState<Kept>([]);
  const [habitsExpanded, setHabitsExpanded] = useState(false);
  const home = useHomeAnswer(narrow ? keptPhone : keptDesk);
  const lookup = useHomeLookup();
  const setKept = narrow ? setKeptPhone : setKeptDesk;
  const onToggleMeDo = useCallback(
    (id: string, nowDone: boolean) => {
      setKept((list) => keep(list, id, nowDone));
    },
    [setKept],
  );
  const shared = {
    home,
    lookup,
    onToggleMeDo,
    habitsExpanded,
    onExpandHabits: setHabitsExpanded,
  };
  return narrow ? <PhoneHome {...shared} /> : <DeskHome {...shared} />;
}
