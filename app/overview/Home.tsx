// Home: how the whole plan stands. (First form: the title only.)
export function Home() {
  return <h1>Home</h1>;
}
