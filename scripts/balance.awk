# Turns the runs of scripts/balance into one table per difficulty.

function field(name) {
    if (!match($0, "\"" name "\":\"?[^,\"}]*")) return ""
    value = substr($0, RSTART, RLENGTH)
    sub(/^[^:]*:"?/, "", value)
    return value
}

function note(key, value) {
    if (!count[key]++ || value < least[key]) least[key] = value
    if (value > most[key]) most[key] = value
    sum[key] += value
}

function percent(key) { return count[key] ? sprintf("%d %%", 100 * sum[key] / count[key] + 0.5) : "-" }

function spread(key) {
    return count[key] ? sprintf("%.0f (%.0f-%.0f)", sum[key] / count[key], least[key], most[key]) : "-"
}

function printRow(label, difficulty, measure, format,    c) {
    printf "%-16s", label
    for (c = 1; c <= columns; c++) {
        key = difficulty SUBSEP column[c] SUBSEP measure
        printf "%16s", format == "percent" ? percent(key) : spread(key)
    }
    print ""
}

field("errors") != "0" {
    failed = failed "\n  " $1 " " $2 " " $3 " seed " $4
    next
}

{
    won = field("outcome") == "won"
    for (pass = 0; pass < 2; pass++) {
        group = $1 SUBSEP (pass ? "all" : $2) SUBSEP
        note(group $3, won)
        note(group "won", won)
        if (won) note(group "level", field("bossLevel") + 0)
        if (won) note(group "boss", field("bossSeconds") + 0)
        if (!won) note(group "wave", field("wave") + 0)
        if (field("endlessSeconds") + 0 > 0) note(group "endless", field("endlessSeconds") + 0)
    }
}

END {
    columns = split(characters " all", column)
    weaponCount = split(weapons, weapon)
    difficultyCount = split(difficulties, name)
    for (d = 1; d <= difficultyCount; d++) {
        printf "\n%-16s", name[d]
        for (c = 1; c <= columns; c++) printf "%16s", column[c]
        print ""
        for (w = 1; w <= weaponCount; w++) printRow(weapon[w], name[d], weapon[w], "percent")
        printRow("won", name[d], "won", "percent")
        printRow("lost in wave", name[d], "wave")
        printRow("level at boss", name[d], "level")
        printRow("boss seconds", name[d], "boss")
        printRow("endless seconds", name[d], "endless")
    }
    if (failed) {
        print "\nRuns with errors, left out above:" failed
        exit 1
    }
}
