# The README's table of benchmark results, from Google Benchmark's CSV (the input) and the
# whole-process measurements ("name value" lines, in the file named by the variable process).
# Usage: awk -F, -v process=FILE -f bench/table.awk INPROCESS.csv
BEGIN {
    while ((getline line < process) > 0) { split(line, f, " "); v[f[1]] = f[2] }
}
$1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); v[name] = $3 }
# One row: the two values in the same format and unit, then how they compare.
function cells(what, ours, floor, fmt, unit, compared, goal) {
    printf "| %s | " fmt " %s | " fmt " %s | %s | %s |\n", what, ours, unit, floor, unit, compared, goal
}
function ratio_row(what, ours, floor, fmt, unit, goal) {
    cells(what, ours, floor, fmt, unit, sprintf("%.2fx", ours / floor), goal)
}
function difference_row(what, ours, floor, fmt, unit, difference, goal) {
    cells(what, ours, floor, fmt, unit, sprintf(difference " %s", ours - floor, unit), goal)
}
# A row of two results named by their keys, to three significant digits.
function row(what, ours, floor, goal, unit) { ratio_row(what, v[ours], v[floor], "%.3g", unit, goal) }
# The same, or a row that says so where a side was not measured.
function measured_row(what, ours, floor, goal, unit) {
    if (v[ours] == "" || v[floor] == "")
        printf "| %s | not measured | | | %s |\n", what, goal
    else
        row(what, ours, floor, goal, unit)
}
END {
    print "| What | Pastewren | Floor | Ratio | Goal |"
    print "|---|---|---|---|---|"
    row("template refresh, 1,000 files (readdir + sort)", "TemplateRefresh/1000", "ListingFloor/1000", "", "ms")
    row("template refresh, 10,000 files", "TemplateRefresh/10000", "ListingFloor/10000", "at most 3x", "ms")
    row("template refresh, 100,000 files", "TemplateRefresh/100000", "ListingFloor/100000", "at most 3x", "ms")
    measured_row("template refresh, 100,000 files in 1,000 groups (the same in one folder)", "TemplateRefreshInGroups/100000", "TemplateRefresh/100000", "", "ms")
    row("snippet menu rebuild, 1,000 files", "SnippetMenuRebuild/1000", "ListingFloor/1000", "", "ms")
    row("snippet menu rebuild, 10,000 files", "SnippetMenuRebuild/10000", "ListingFloor/10000", "", "ms")
    row("snippet menu rebuild, 100,000 files", "SnippetMenuRebuild/100000", "ListingFloor/100000", "", "ms")
    row("read a 1 MB template (read + UTF-8 decode)", "ReadTemplate/1", "ReadingFloor/1", "", "ms")
    row("read a 10 MB template", "ReadTemplate/10", "ReadingFloor/10", "", "ms")
    row("read a 100 MB template", "ReadTemplate/100", "ReadingFloor/100", "", "ms")
    row("choose a 10 MB template until its text shows", "ChooseTemplate/10", "ReadingFloor/10", "at most 3x", "ms")
    row("the first character typed in the open list, 100,000 templates, until drawn (100 templates)", "TypeFirstCharacter/100000", "TypeFirstCharacter/100", "within 16 ms", "ms")
    row("a further character typed, 100,000 templates (100 templates)", "TypeNextCharacter/100000", "TypeNextCharacter/100", "within 16 ms", "ms")
    row("the preview of the highlighted template, 1 KB, from the highlight until drawn (the list's own redraw)", "PreviewHighlighted/1", "HighlightRedraw/1", "within 16 ms", "ms")
    row("the preview of the highlighted template, 128 MiB (the list's own redraw)", "PreviewHighlighted/131072", "HighlightRedraw/131072", "within 16 ms", "ms")
    row("start to strip mapped, empty library (bare Qt strip)", "start_empty", "start_bare", "at most 1.15x", "ms")
    row("start to strip mapped, 10,000 templates", "start_10k", "start_bare", "at most 1.3x", "ms")
    row("drop-down click to list shown, 10,000 templates (10 templates)", "dropdown_10k", "dropdown_10", "at most 2x", "ms")
    measured_row("`pastewren --pick` to the running strip until its list shows, 10 templates (a click on the list's button)", "pick_key_10", "pick_click_10", "at most 1.2x", "ms")
    measured_row("the whole pick: `pastewren --pick`, a typed word, Enter, until another program has the text, 100,000 templates (100 templates)", "pick_whole_100k", "pick_whole_100", "at most 1.5x", "ms")
    measured_row("the whole pick, 100,000 templates in 1,000 groups (the same 100,000 in one folder)", "pick_whole_100k_groups", "pick_whole_100k", "", "ms")
    measured_row("`pastewren --pick --paste`: Enter until the template is in a GTK 3 text view, 10 templates (`pastewren --pick`, Enter, and Ctrl+V the moment the copy is on the clipboard)", "paste_key", "paste_floor", "at most 1.2x", "ms")
    measured_row("`pastewren --pick --paste`, 100,000 templates (the same Ctrl+V, 100,000 templates)", "paste_key_100k", "paste_floor_100k", "at most 1.2x", "ms")
    measured_row("`pastewren --copy NAME` until another program has the text, a strip running (`xclip -i` of the same file)", "copy_name_strip", "copy_name_xclip", "at most 1.5x", "ms")
    measured_row("`pastewren --copy NAME` until another program has the text, no strip running: the program copies alone (`xclip -i` of the same file)", "copy_name_alone", "copy_name_xclip", "within 100 ms", "ms")
    row("Copy 10 MB until another program has it (xclip to xclip)", "copy_10mb", "copy_xclip", "at most 2x", "ms")
    difference_row("Copy's handler with the desktop's bell sound (with the X bell)",
        v["copy_sound"], v["copy_xbell"], "%.3g", "ms", "%+.2f", "at most +5 ms")
    difference_row("the first Copy's handler with the sound (sound server reached on its own thread)",
        v["copy_first_sound"], v["copy_xbell"], "%.3g", "ms", "%+.2f", "")
    cells("idle CPU over 10 s", v["idle_ticks"], 0, "%d", "ticks", "", "zero")
    difference_row("peak memory, idle (bare Qt strip)", v["memory_idle"], v["memory_bare"], "%.1f", "MB",
        "%+.1f", "at most +3 MB")
    ratio_row("peak memory with a 100 MB template (its size)", v["memory_100mb"], 100, "%.0f", "MB",
        "at most 4x")
    ratio_row("Yes to the program's end, a text copied (nothing copied)", v["exit_copied"],
        v["exit_nothing"], "%.0f", "ms", "within 300 ms")
    ratio_row("Yes to the program's end, a 10 MB text copied (nothing copied)", v["exit_10mb_copied"],
        v["exit_10mb_nothing"], "%.0f", "ms", "within 300 ms")
    ratio_row("Yes to the program's end, a 10 MB text copied (a short text copied)", v["exit_10mb"],
        v["exit_short"], "%.0f", "ms", "at most 1.5x")
    ratio_row("Yes to the program's end, a manager that never answers (nothing copied)",
        v["exit_silent"], v["exit_nothing"], "%.0f", "ms", "within 300 ms")
    ratio_row("clipboard keeper's peak memory (half the bare Qt strip)", v["keeper_memory"],
        v["memory_bare"] / 2, "%.1f", "MB", "at most 1x")
    ratio_row("clipboard keeper's peak memory, 10 MB text (half the bare strip + 10 MB)",
        v["keeper_memory_10mb"], v["memory_bare"] / 2 + 10, "%.1f", "MB", "at most 1x")
    row("xclip reads 10 MB from the clipboard keeper, the strip running (xclip to xclip)", "read_running", "read_floor", "at most 1.5x", "ms")
    row("xclip reads 10 MB from the clipboard keeper, the strip ended (xclip to xclip)", "read_after_exit", "read_floor", "at most 1.5x", "ms")
    difference_row("clipboard keeper's memory, 10 MB text, at most under readers that break the rules (with the text alone)",
        v["owner_memory_peak"], v["owner_memory_before"], "%.1f", "MB", "%+.1f", "at most +12 MB")
    difference_row("clipboard keeper's memory, 10 MB text, once those readers have gone (with the text alone)",
        v["owner_memory_after"], v["owner_memory_before"], "%.1f", "MB", "%+.1f", "back to it")
    difference_row("clipboard keeper's memory, 10 MB text, at most under clients that attack it (with the text alone)",
        v["owner_memory_attacked_peak"], v["owner_memory_attacked_before"], "%.1f", "MB", "%+.1f", "at most +12 MB")
    difference_row("clipboard keeper's memory, 10 MB text, once those clients have gone (with the text alone)",
        v["owner_memory_attacked_after"], v["owner_memory_attacked_before"], "%.1f", "MB", "%+.1f", "back to it")
    ratio_row("xclip reads 10 MB from the clipboard keeper beside 260 transfers never read (xclip to xclip)",
        v["read_beside_stalled"], v["read_floor"], "%.0f", "ms", "at most 1.5x")
    difference_row("clipboard keeper's memory, a text of 4 GiB announced, 10 bytes sent (a short text alone)",
        v["owner_memory_announced"], v["owner_memory_short"], "%.1f", "MB", "%+.1f", "at most +1 MB")
    printf "| another program copies until the clipboard keeper has ended | %.0f ms | | | within 1 s |\n", v["keeper_end"]
    cells("clipboard keeper's CPU over 10 s idle", v["keeper_ticks"], 0, "%d", "ticks", "", "zero")
}
