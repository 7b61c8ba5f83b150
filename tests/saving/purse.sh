# What the tests that kill the game while a player buys share: a player past the first lessons with a full purse, and
# the check, on the next start, that each level saved of the swordmen and of the statue (whose tab the upgrades open
# on) was paid for, and nothing else.
# The caller sets $playtest, $profile (the player's folder) and $log.

readonly start_gold=900000000 price_step=500
# The purse is filled again before this many levels are bought, long before it runs low.
readonly refill_at=1200

fail() {
    echo "FAILED after kill $1: $2" >&2
    cat "$log" >&2
    exit 1
}

# A level bought from L to L+1 costs 500 (L+1), so L levels cost 250 L (L+1).
spent_on() { echo $((price_step * $1 * ($1 + 1) / 2)); }

# The swordmen's and the statue's levels at the last check.
swordmen=0 statue=0

# Makes the player afresh, whose camp opens on no popup, so that the first tap finds the menu.
fill_purse() {
    "$playtest" --offline --profile "$profile" >/dev/null 2>"$log" <<EOF || fail "$1" "the profile could not be made"
set TUTORIAL_GAMEPLAY 1
set TUTORIAL_RETREAT 1
set highest_level 5
set key_gold $start_gold
set unit_upgrade "0_0_0_0_0_0_0_0"
set statue_upgrade "0"
set FIRST_TIME_VISITING_HOME 1
set BOUGHT_PACK_1 1
set BOUGHT_PACK_2 1
set FIRE_PACK 1
set STONE_PACK 1
set LEAF_PACK 1
set DIAMOND_PACK 1
state
EOF
    swordmen=0 statue=0
}

# Starts the game on the profile after kill $1 and checks what it finds: it must start on the save it left, with no
# part of it set aside as damaged, and the gold left must be the full purse less the price of the levels bought.
check_purse() {
    local answers gold level statue_level
    answers=$(printf 'get key_gold\nget unit_upgrade\nget statue_upgrade\nopen UpgradeUIManager\npress tabSWORD\n' |
        "$playtest" --offline --profile "$profile" 2>"$log") || fail "$1" "the next start failed: $answers"
    ! compgen -G "$profile/settings.db.damaged-*" >/dev/null || fail "$1" "the save was found damaged"
    gold=$(sed -n 1p <<<"$answers" | sed -E 's/.*"value":(-?[0-9]+).*/\1/')
    level=$(sed -n 2p <<<"$answers" | sed -E 's/.*"value":"[0-9]+_([0-9]+)_.*/\1/')
    statue_level=$(sed -n 3p <<<"$answers" | sed -E 's/.*"value":"([0-9]+)".*/\1/')
    [[ $gold =~ ^[0-9]+$ && $level =~ ^[0-9]+$ && $statue_level =~ ^[0-9]+$ ]] ||
        fail "$1" "unreadable gold or levels: $answers"
    ((gold + $(spent_on "$level") + $(spent_on "$statue_level") == start_gold)) ||
        fail "$1" "$gold gold is left after buying $level levels of the swordmen and $statue_level of the statue"
    ((level >= swordmen)) || fail "$1" "the swordmen fell from level $swordmen to $level"
    ((statue_level >= statue)) || fail "$1" "the statue fell from level $statue to $statue_level"
    swordmen=$level statue=$statue_level
}

# Fills the purse again once it has bought enough.
refill_when_spent() {
    ((swordmen + statue < refill_at)) || fill_purse "$1"
}
