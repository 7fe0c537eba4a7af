# shellcheck shell=bash
# The tour both screenshot scripts (Linux and Windows) take through the
# window, so that their pictures show the same states. The caller defines:
#   shoot NAME        saves the window as NAME.png
#   choose MENU ITEM  picks item ITEM of menu MENU (0: 计算程序, 1: 帮助)
#   five_bands        clicks the colour page's five-band radio button
#   field_menu        opens the focused field's context menu and saves it
#                     as page0-menu.png
screenshot_tour() {
    shoot page0
    for i in 1 2 3 4 5; do choose 0 "$i"; shoot "page$i"; done
    choose 0 4; five_bands; shoot page4-five
    choose 1 0; shoot page6
    # The standard value page with a target and a divider searched, from the keys.
    choose 0 6
    xdotool type --delay 50 3k8; xdotool key Return; sleep 0.6
    xdotool key --delay 100 Tab Tab Tab Tab; xdotool type --delay 50 12
    xdotool key Tab; xdotool type --delay 50 3.3; xdotool key Return; sleep 1
    shoot page7
    # The regulator from the keys: 1.25 V to 24 V with the adjustment
    # current, ±1 % asked for; the guarantee leads the list.
    xdotool key --delay 150 shift+Tab shift+Tab shift+Tab Right space; sleep 0.6
    xdotool key --delay 100 Tab Tab Tab; xdotool type --delay 50 24
    xdotool key --delay 100 Tab Tab Tab Tab Tab; xdotool type --delay 50 1; xdotool key Return; sleep 2
    shoot page7-regulator
    # The capacitor codes, a marking read and a value written; the LED
    # resistor with its defaults worked out.
    choose 0 7
    xdotool type --delay 50 2A104J; xdotool key Tab; xdotool type --delay 50 3.9n; sleep 0.5
    shoot page8
    choose 0 8
    xdotool key Return; sleep 0.6
    shoot page9
    # Ohm's law: 12 V across 470 Ω, from the keys.
    choose 0 9
    xdotool type --delay 50 12; xdotool key --delay 100 Tab Tab; xdotool type --delay 50 470
    xdotool key Return; sleep 0.6
    shoot page10
    # RC电路: 截止频率 from the keys (the mode group before the goal), 1 kHz
    # at start; the first row's parts and response under the table.
    choose 0 10
    xdotool key --delay 150 shift+Tab Right Tab; xdotool key Return; sleep 0.8
    shoot page11
    # 555定时器: the astable's 1 kHz at 60 % at start, then the diode at 40 %.
    choose 0 11
    xdotool key Return; sleep 0.8
    shoot page12
    xdotool key --delay 100 Tab; xdotool key BackSpace BackSpace; xdotool type --delay 50 40
    xdotool key --delay 150 shift+Tab shift+Tab space; xdotool key Tab Tab Return; sleep 0.8
    shoot page12-diode
    # The monostable's pulse, and the RC's charging curve for 4.7 ms.
    choose 0 11
    xdotool key --delay 150 shift+Tab shift+Tab Left Tab Return; sleep 0.8
    shoot page12-pulse
    choose 0 10
    xdotool key --delay 150 shift+Tab Left Tab; xdotool type --delay 50 4.7ms; xdotool key Return; sleep 0.8
    shoot page11-tau
    # The op-amp gain from the keys: 4.7 inverted, Rin near 10 kΩ.
    choose 0 12
    xdotool key --delay 150 shift+Tab Right space; sleep 0.4; xdotool key Tab
    xdotool type --delay 50 4.7; xdotool key Return; sleep 1
    shoot page13
    # Non-inverting 3.3 times, Rg near 4.7 kΩ, E12 parts at ±1 %, ±1 % asked,
    # ranked by the worst case: the coarsest series leads the list.
    xdotool key --delay 150 shift+Tab Left space; sleep 0.4; xdotool key Tab
    xdotool key ctrl+a; xdotool type --delay 50 3.3
    xdotool key Tab ctrl+a; xdotool type --delay 50 4k7
    xdotool key --delay 150 Tab Up Tab Tab Down Down Down Down Tab space Tab
    xdotool type --delay 50 1; xdotool key Return; sleep 2
    shoot page13-accuracy
    # A calculator field's context menu, opened from the keys.
    choose 0 0
    xdotool type --delay 50 12; field_menu
    xdotool key Escape
}
