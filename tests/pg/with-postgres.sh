#!/usr/bin/env bash
# Runs CMD with a PostgreSQL server of its own: a cluster made in a temporary folder, reached
# only through a socket in that folder (no TCP port), stopped and removed at the end whatever
# CMD did. CMD finds it through ZEZE_TEST_PG, a libpq connection string.
#   tests/pg/with-postgres.sh ctest --test-dir build -L server
set -euo pipefail

[ $# -gt 0 ] || { echo "사용법: $0 CMD [ARG...]" >&2; exit 2; }

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
[ -n "$bindir" ] && [ -x "$bindir/initdb" ] || { echo "PostgreSQL 서버(postgresql-15)가 설치되어 있지 않습니다." >&2; exit 1; }

# initdb refuses root: the cluster belongs to the postgres account when run as root.
as_owner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  as_owner=(runuser -u postgres --)
fi

dir=$(mktemp -d /tmp/zeze-pg.XXXXXX)
chmod 755 "$dir"
[ "$(id -u)" -eq 0 ] && chown postgres "$dir"
stop() {
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT

"${as_owner[@]}" "$bindir/initdb" -D "$dir/data" -U "$owner" --locale=C -E UTF8 -A trust >"$dir/initdb.log" 2>&1 \
  || { cat "$dir/initdb.log" >&2; exit 1; }
"${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
  -o "-c listen_addresses='' -k $dir -c fsync=off" start >/dev/null \
  || { cat "$dir/server.log" >&2; exit 1; }

export ZEZE_TEST_PG="host=$dir dbname=postgres user=$owner"
status=0
"$@" || status=$?
exit $status
