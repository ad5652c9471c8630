import { glossary } from './glossary';
import './glossary.css';

// The whole glossary, for the Words section of Settings.
export function Dictionary() {
  return (
    <div className="dictionary-wrap">
      <table className="dictionary">
        <caption className="sr-only">
          The Tovrika dictionary: each everyday word, its business term, what it means and an
          example
        </caption>
        <thead>
          <tr>
            <th scope="col">Everyday word</th>
            <th scope="col">Business term</th>
            <th scope="col">What it means</th>
            <th scope="col">Example</th>
          </tr>
        </thead>
        <tbody>
          {glossary.map((entry) => (
            <tr key={entry.key}>
              <th scope="row">{entry.everyday}</th>
              <td>{entry.business}</td>
              <td>{entry.explain}</td>
              <td className="dictionary-example">{entry.example}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
