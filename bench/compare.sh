#!/usr/bin/env bash
# Times text_tool's sort, 70-column wrap and upper case against the system's own tools on
# generated inputs of 1, 10 and 100 MB, and prints each time ratio (text_tool / system tool;
# at or below 1.0 means as fast or faster; the best wall time of RUNS runs each) and
# text_tool's peak resident size against the input size.
#
# usage: bench/compare.sh [path/to/text_tool]
#   a release build; SIZES="1 10" for fewer sizes, RUNS=3 for fewer runs
set -euo pipefail

tool=${1:-build/bench/bench/text_tool}
sizes=${SIZES:-1 10 100}
runs=${RUNS:-5}
if [[ ! -x $tool ]]; then
    echo "text_tool not found at $tool; build the bench preset or pass its path" >&2
    exit 2
fi
tool=$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# kind: words (5 to 20 words a line), long (200 to 2000 words a line), short (one word a
# line). Words come from a vocabulary of 50000 random words of 1 to 12 letters, a tenth of
# them capitalised.
generate() {
    local kind=$1 megabytes=$2 file=$3
    awk -v kind="$kind" -v limit=$((megabytes * 1000000)) -v seed="$megabytes" '
    BEGIN {
        srand(seed)
        letters = "abcdefghijklmnopqrstuvwxyz"
        for (w = 0; w < 50000; w++) {
            word = ""
            n = 1 + int(rand() * 12)
            for (i = 0; i < n; i++) word = word substr(letters, 1 + int(rand() * 26), 1)
            if (rand() < 0.1) word = toupper(substr(word, 1, 1)) substr(word, 2)
            vocabulary[w] = word
        }
        if (kind == "words") { low = 5; high = 20 }
        else if (kind == "long") { low = 200; high = 2000 }
        else { low = 1; high = 1 }
        written = 0
        while (written < limit) {
            count = low + int(rand() * (high - low + 1))
            line = vocabulary[int(rand() * 50000)]
            for (i = 1; i < count; i++) line = line " " vocabulary[int(rand() * 50000)]
            print line
            written += length(line) + 1
        }
    }' > "$file"
}

# The processor time, in seconds, that the children of this shell used between two reports
# of the `times` builtin (its second line: user and system time of children).
cpu_between() {
    awk 'FNR == 2 {
        for (i = 1; i <= 2; i++) { split($i, t, "m"); total[FILENAME] += t[1] * 60 + t[2] }
    }
    END { printf "%.4f", total[ARGV[2]] - total[ARGV[1]] }' "$1" "$2"
}

# The best wall time and the best processor time (user and system, all threads), in
# seconds, of $runs runs of "$@" < $input > $work/out. Both tools run the same way, under
# /usr/bin/time when there is one. The peak resident size in kB of the last run goes to
# $work/rss: from /usr/bin/time, or else from text_tool's own report ("ours").
best_times() {
    local who=$1 input=$2
    shift 2
    local best_wall="" best_cpu="" start end wall cpu
    for ((run = 0; run < runs; run++)); do
        # `times` runs in this shell, not in a subshell, so that it sees this shell's children.
        times > "$work/times_before"
        start=$EPOCHREALTIME
        if [[ -x /usr/bin/time ]]; then
            /usr/bin/time -f '%M' -o "$work/rss" "$@" < "$input" > "$work/out"
        elif [[ $who == ours ]]; then
            "$@" --peak-rss < "$input" > "$work/out" 2> "$work/rss_line"
            awk '/peak_rss_kb/ { print $2 }' "$work/rss_line" > "$work/rss"
        else
            "$@" < "$input" > "$work/out"
        fi
        end=$EPOCHREALTIME
        times > "$work/times_after"
        wall=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }')
        cpu=$(cpu_between "$work/times_before" "$work/times_after")
        if [[ -z $best_wall ]] || awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then
            best_wall=$wall
        fi
        if [[ -z $best_cpu ]] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
            best_cpu=$cpu
        fi
    done
    echo "$best_wall $best_cpu"
}

# wall: the best elapsed times and their ratio (text_tool / system tool), the goal figure;
# cpu: the same for processor time, steadier on a busy machine, though it counts every
# thread of a tool that runs several (sort does on large input).
printf '%-6s %6s  %-6s %9s %9s %6s  %8s %8s %6s  %-5s %9s %9s\n' \
    input size check wall_ours wall_sys ratio cpu_ours cpu_sys ratio same peak_rss rss/input
for megabytes in $sizes; do
    for kind in words long short; do
        input=$work/$kind-$megabytes.txt
        generate "$kind" "$megabytes" "$input"
        input_kb=$(( $(stat -c %s "$input") / 1024 ))
        for check in sort wrap upper; do
            case $check in
                sort) ours=(--sort); theirs=(env LC_ALL=C sort) ;;
                wrap) ours=(--wrap); theirs=(fold -s -w 70) ;;
                upper) ours=(--upper); theirs=(tr a-z A-Z) ;;
            esac
            read -r our_wall our_cpu < <(best_times ours "$input" "$tool" "${ours[@]}")
            our_rss=$(cat "$work/rss")
            cp "$work/out" "$work/ours"
            read -r their_wall their_cpu < <(best_times theirs "$input" "${theirs[@]}")
            # fold breaks differently by design (tabs, a line of exactly 70), so only the
            # sort and the case change are expected to give the same bytes.
            same=-
            if [[ $check != wrap ]]; then
                cmp -s "$work/ours" "$work/out" && same=yes || same=NO
            fi
            awk -v input="$kind" -v size="${megabytes}MB" -v check="$check" \
                -v ours="$our_wall" -v theirs="$their_wall" -v our_cpu="$our_cpu" \
                -v their_cpu="$their_cpu" -v same="$same" -v rss="$our_rss" \
                -v input_kb="$input_kb" '
                function ratio(a, b) { return a / (b > 0 ? b : 1e-9) }
                BEGIN {
                    printf "%-6s %6s  %-6s %8.3fs %8.3fs %6.2f  %7.3fs %7.3fs %6.2f  %-5s %6.1f MB %9.2f\n",
                        input, size, check, ours, theirs, ratio(ours, theirs),
                        our_cpu, their_cpu, ratio(our_cpu, their_cpu), same, rss / 1024,
                        rss / input_kb }'
        done
        rm -f "$input"
    done
done
