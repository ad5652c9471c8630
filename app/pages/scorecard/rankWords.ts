// What the ranked list says while a goal is carried, picked up or put back.
import type { SortableWords } from '../../components';

export const rankWords: SortableWords = {
  instructions:
    "To change a goal's rank, press space or enter to pick it up, use the up and down arrow keys to move it, and press space or enter again to drop it. Press escape to cancel.",
  unnamed: 'The goal',
  grip: (goal) => `Drag to change the rank of ${goal}`,
  pickedUp: (goal, rank, count) => `Picked up ${goal}, rank ${rank} of ${count}.`,
  movedOver: (goal, rank, count) => `${goal} is over rank ${rank} of ${count}.`,
  droppedOver: (goal, rank, count) => `${goal} is now rank ${rank} of ${count}.`,
  droppedElsewhere: (goal) => `${goal} was put back.`,
  cancelled: (goal, rank) => `Moving was cancelled. ${goal} is back at rank ${rank}.`,
};
