# The strip in its user's language: started in a German and in a Japanese locale, its buttons, its
# list, its Exit question and Qt's own buttons under it speak that language, as a screen reader
# reads them over AT-SPI; its menu's access keys are that language's.
source "$(dirname "$0")/desktop.sh"
start_desktop
start_accessibility_bus
make_program_folder

accessible() { /usr/bin/python3 "$(dirname "$0")/accessible.py" pastewren "$@"; }

# Starts the strip in a locale, reads its window, then quits it through the Exit question, opened
# with the menu's access key for Exit.
speaks() {
    local locale=$1 exit_key=$2 title=$3
    shift 3
    start_strip env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG="$locale" "$PROGRAM_DIR/pastewren"
    accessible Pastewren >"$E2E_WORK/read.txt" || fail "$locale: the strip cannot be read"
    open_menu
    xdotool key "$exit_key"
    focus_dialog "${title//\?/\\?}"
    accessible "$title" >>"$E2E_WORK/read.txt" || fail "$locale: the question cannot be read"
    local line
    for line in "$@"; do
        grep -qxF "$line" "$E2E_WORK/read.txt" ||
            fail "$locale: no '$line' in what is read: $(cat "$E2E_WORK/read.txt")"
    done
    pass "$locale: $*"
    xdotool key Return # Yes is the default
    expect_exit 0
}

speaks de_DE.UTF-8 b 'Sind Sie sicher?' \
    'push button: Kopieren' 'push button: Beenden' 'combo box: Vorlagen' \
    'label: Möchten Sie Pastewren wirklich beenden?' 'push button: Ja' 'push button: Nein'
speaks ja_JP.UTF-8 x '確認' \
    'push button: コピー' 'push button: 終了' 'combo box: テンプレート' \
    'label: Pastewren を終了してもよろしいですか？' 'push button: はい(Y)' 'push button: いいえ(N)'
