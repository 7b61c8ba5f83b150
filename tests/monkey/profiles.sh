# The saved keys of the players whom the monkeys play as: set lines of a playtest script, by name.
monkey_profile() {
    case $1 in
        new) ;;
        mid)
            printf '%s\n' 'set TUTORIAL_GAMEPLAY 1' 'set TUTORIAL_RETREAT 1' 'set TUTORIAL_BOOSTER 1' \
                'set highest_level 8' 'set key_gold 25000' 'set key_gem 300' 'set key_shard 40' \
                'set unit_upgrade "4_6_3_2_0_0_0_0"' \
                'set CHAPTER_DATA {"1":[{"levelId":6,"star":3},{"levelId":7,"star":2},{"levelId":8,"star":1}]}'
            ;;
        finished)
            printf '%s\n' 'set TUTORIAL_GAMEPLAY 1' 'set TUTORIAL_RETREAT 1' 'set TUTORIAL_BOOSTER 1' \
                'set highest_level 20' 'set complete_all_level 1' 'set highest_endless_level 30' \
                'set key_gold 900000' 'set key_gem 9000' 'set key_shard 900' \
                'set unit_upgrade "40_45_38_30_25_20_10_20"' 'set statue_upgrade "20"'
            ;;
        *) return 1 ;;
    esac
}
