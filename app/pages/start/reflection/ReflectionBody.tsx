// "For My Eyes Only": the name and mood, the private questions, the goal lines and the mission
// and vision. Every keystroke and pick goes to the plan at once; there is nothing to save.
import { Lock } from 'lucide-react';
import { AboutYou } from './AboutYou';
import { GoalLines } from './GoalLines';
import { MissionVision } from './MissionVision';
import { ReflectionSections } from './ReflectionSections';
import { useReflectionView } from './useReflection';
import './reflection.css';

export interface ReflectionBodyProps {
  // Continue was pressed without a name: the name field says what is missing.
  readonly nameError: boolean;
  // Given inside the flow only, where everything past the name may wait.
  readonly onSkip?: (() => void) | undefined;
}

export function ReflectionBody({ nameError, onSkip }: ReflectionBodyProps) {
  const view = useReflectionView();
  return (
    <div className="reflection">
      <div className="reflection-private">
        <Lock aria-hidden="true" size={20} />
        <p>
          <strong>Your private answers are for you only.</strong> Your mood and what you write under
          Right now, People and joy, Hopes and Hard things are never scored, never charted and never
          sent to Ostrel. They are saved with your plan so they are here when you come back. Your
          name, your goal lines and your mission and vision, further down, are part of your plan.
        </p>
      </div>
      <AboutYou nameError={nameError} mood={view.mood} onSkip={onSkip} />
      <ReflectionSections crisis={view.crisis} />
      <GoalLines view={view} />
      <MissionVision crisis={view.crisis} />
    </div>
  );
}
