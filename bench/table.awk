# The README's table of benchmark results, from Google Benchmark's CSV (the input) and the
# whole-process measurements ("name value" lines, in the file named by the variable process).
# Usage: awk -F, -v process=FILE -f bench/table.awk INPROCESS.csv
BEGIN {
    while ((getline line < process) > 0) { split(line, f, " "); v[f[1]] = f[2] }
}
$1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); v[name] = $3 }
function row(what, ours, floor, goal, unit) {
    printf "| %s | %.3g %s | %.3g %s | %.2fx | %s |\n", what, v[ours], unit, v[floor], unit,
        v[ours] / v[floor], goal
}
END {
    print "| What | Pastewren | Floor | Ratio | Goal |"
    print "|---|---|---|---|---|"
    row("template refresh, 1,000 files (readdir + sort)", "TemplateRefresh/1000", "ListingFloor/1000", "", "ms")
    row("template refresh, 10,000 files", "TemplateRefresh/10000", "ListingFloor/10000", "at most 3x", "ms")
    row("template refresh, 100,000 files", "TemplateRefresh/100000", "ListingFloor/100000", "at most 3x", "ms")
    row("snippet menu rebuild, 1,000 files", "SnippetMenuRebuild/1000", "ListingFloor/1000", "", "ms")
    row("snippet menu rebuild, 10,000 files", "SnippetMenuRebuild/10000", "ListingFloor/10000", "", "ms")
    row("snippet menu rebuild, 100,000 files", "SnippetMenuRebuild/100000", "ListingFloor/100000", "", "ms")
    row("read a 1 MB template (read + UTF-8 decode)", "ReadTemplate/1", "ReadingFloor/1", "", "ms")
    row("read a 10 MB template", "ReadTemplate/10", "ReadingFloor/10", "", "ms")
    row("read a 100 MB template", "ReadTemplate/100", "ReadingFloor/100", "", "ms")
    row("choose a 10 MB template until its text shows", "ChooseTemplate/10", "ReadingFloor/10", "at most 3x", "ms")
    row("start to strip mapped, empty library (bare Qt strip)", "start_empty", "start_bare", "at most 1.15x", "ms")
    row("start to strip mapped, 10,000 templates", "start_10k", "start_bare", "at most 1.3x", "ms")
    row("drop-down click to list shown, 10,000 templates (10 templates)", "dropdown_10k", "dropdown_10", "at most 2x", "ms")
    row("Copy 10 MB until another program has it (xclip to xclip)", "copy_10mb", "copy_xclip", "at most 2x", "ms")
    printf "| Copy's handler with the desktop's bell sound (with the X bell) | %.3g ms | %.3g ms | %+.2f ms | at most +5 ms |\n",
        v["copy_sound"], v["copy_xbell"], v["copy_sound"] - v["copy_xbell"]
    printf "| the first Copy's handler with the sound (sound server reached on its own thread) | %.3g ms | %.3g ms | %+.2f ms | |\n",
        v["copy_first_sound"], v["copy_xbell"], v["copy_first_sound"] - v["copy_xbell"]
    printf "| idle CPU over 10 s | %d ticks | 0 ticks | | zero |\n", v["idle_ticks"]
    printf "| peak memory, idle (bare Qt strip) | %.1f MB | %.1f MB | +%.1f MB | at most +3 MB |\n",
        v["memory_idle"], v["memory_bare"], v["memory_idle"] - v["memory_bare"]
    printf "| peak memory with a 100 MB template (its size) | %.0f MB | 100 MB | %.2fx | at most 4x |\n",
        v["memory_100mb"], v["memory_100mb"] / 100
    printf "| Yes to the program's end, a text copied (nothing copied) | %.0f ms | %.0f ms | %.2fx | within 300 ms |\n",
        v["exit_copied"], v["exit_nothing"], v["exit_copied"] / v["exit_nothing"]
    printf "| Yes to the program's end, a 10 MB text copied (nothing copied) | %.0f ms | %.0f ms | %.2fx | within 300 ms |\n",
        v["exit_10mb_copied"], v["exit_10mb_nothing"], v["exit_10mb_copied"] / v["exit_10mb_nothing"]
    printf "| Yes to the program's end, a 10 MB text copied (a short text copied) | %.0f ms | %.0f ms | %.2fx | at most 1.5x |\n",
        v["exit_10mb"], v["exit_short"], v["exit_10mb"] / v["exit_short"]
    printf "| Yes to the program's end, a manager that never answers (nothing copied) | %.0f ms | %.0f ms | %.2fx | within 300 ms |\n",
        v["exit_silent"], v["exit_nothing"], v["exit_silent"] / v["exit_nothing"]
    printf "| clipboard keeper's peak memory (half the bare Qt strip) | %.1f MB | %.1f MB | %.2fx | at most 1x |\n",
        v["keeper_memory"], v["memory_bare"] / 2, v["keeper_memory"] / (v["memory_bare"] / 2)
    printf "| clipboard keeper's peak memory, 10 MB text (half the bare strip + 10 MB) | %.1f MB | %.1f MB | %.2fx | at most 1x |\n",
        v["keeper_memory_10mb"], v["memory_bare"] / 2 + 10, v["keeper_memory_10mb"] / (v["memory_bare"] / 2 + 10)
    row("xclip reads 10 MB from the clipboard keeper, the strip running (xclip to xclip)", "read_running", "read_floor", "at most 1.5x", "ms")
    row("xclip reads 10 MB from the clipboard keeper, the strip ended (xclip to xclip)", "read_after_exit", "read_floor", "at most 1.5x", "ms")
    printf "| clipboard keeper's memory, 10 MB text, at most under readers that break the rules (with the text alone) | %.1f MB | %.1f MB | %+.1f MB | at most +12 MB |\n",
        v["owner_memory_peak"], v["owner_memory_before"], v["owner_memory_peak"] - v["owner_memory_before"]
    printf "| clipboard keeper's memory, 10 MB text, once those readers have gone (with the text alone) | %.1f MB | %.1f MB | %+.1f MB | back to it |\n",
        v["owner_memory_after"], v["owner_memory_before"], v["owner_memory_after"] - v["owner_memory_before"]
    printf "| another program copies until the clipboard keeper has ended | %.0f ms | | | within 1 s |\n", v["keeper_end"]
    printf "| clipboard keeper's CPU over 10 s idle | %d ticks | 0 ticks | | zero |\n", v["keeper_ticks"]
}
