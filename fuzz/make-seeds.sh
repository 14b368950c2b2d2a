#!/usr/bin/env bash
# Writes the seed corpus of hostile settings files into DIR (made if missing). They are made here
# rather than kept in the repository because two of them are about 1 MB and 10 MB.
# Usage: fuzz/make-seeds.sh DIR
set -euo pipefail
dir=${1:?usage: fuzz/make-seeds.sh DIR}
mkdir -p "$dir"
cd "$dir"

first_start='[Background]\nColor=0\n[Cash]\nfreak=1200\nplayer=1200\ngeek=1200\nmaster=1200\nchamp=1200\npinhead=1200\nexpert=1200\nrobot=1200\nuntil=600\ninitial=1200\n[Card]\nback=52\n'

printf "$first_start" > first-start.ini
printf "$first_start" | sed 's/$/\r/' > crlf.ini
printf "$first_start" | tr '\n' '\r' > cr-only.ini
{ printf '\xEF\xBB\xBF'; printf "$first_start" | sed 's/$/\r/'; } > bom.ini
printf '' > empty.ini
printf '[Cash]\nplayer=5' > no-final-line-end.ini
printf '; hand-edited\n[CASH]\n  PLAYER = 0x3E8  \nFreak=lots\n\n[background]\ncolor=$7F\n[Mine]\nx=y\n' \
  > hand-edited.ini

# Every byte value, between and inside lines.
{
  printf '[Cash]\n'
  for i in $(seq 0 255); do printf "\\$(printf %03o "$i")"; done
  printf '\nplayer=\x00\x01\xff\n\xff[Card]\x00\nback=7\n'
} > binary.ini

# One line of nearly 1 MB, the largest file read: a value of a million digits.
{ printf '[Cash]\nfreak='; head -c 1000000 /dev/zero | tr '\0' '9'; printf '\nplayer=5\n'; } \
  > long-line.ini
# A file of 10 MB, above the limit: it reads as empty and is never replaced.
{ printf '[Cash]\nplayer=5\n; '; head -c 10000000 /dev/zero | tr '\0' 'x'; printf '\n'; } \
  > over-the-limit.ini

# Thousands of sections, the wanted ones among them and repeated.
for i in $(seq 1 5000); do printf '[s%d]\nk=%d\n' "$i" "$i"; done > many-sections.ini
printf '[Cash]\nplayer=1\n[cash]\nfreak=2\n' >> many-sections.ini

printf '[Cash]\nplayer\nfreak=\n until \n  geek  =   \n[Card]\nback\n' > keys-without-values.ini
printf '[Cash]\nplayer=1234567890123456789012345678901234567890\nfreak=-0000000000000000000000000000000000000001\ngeek=0x000000000000000000000000000000000000003E8\nmaster=$FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n' \
  > forty-digits.ini
printf '=\n=5\n = 7\n[Cash]\n=1200\n==\n= player=3\n[]\n[\n]\n[ ]\n' > equals-without-key.ini
