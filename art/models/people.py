"""Everyone in the store. The player wears the straw hat, staff wear caps and green, and VIPs wear gold."""

from figure import (ACCENT, CLOTHES, HAIR, OPEN, SKELETON, SKIN, apron, arms, bow, decal, ears, face, hair,
                    head, legs, on_head, on_torso, oval, panel, raised, skirt, spine_weights, strap, stud, symmetric, torso)
from kit import blob, darken, dyed, join, lathe, leaf, lighten, loft, mix, polar, sphere, torus, tube
from rig import save_skinned

SHORT = symmetric([44, 42, 40, 14, 6, -16, -34, -42, -44])
SWEPT = [38, 46, 47, 14, 6, -16, -34, -42, -44, -42, -34, -16, 6, 10, 32, 32]
TOUSLED = [42, 46, 37, 16, 6, -16, -40, -32, -46, -32, -40, -16, 6, 12, 31, 35]
PARTED = symmetric([50, 38, 26, 4, 2, -20, -34, -40, -42])
BOB = symmetric([33, 33, 27, -20, -44, -48, -50, -50, -50])

BLACK = mix("ink", "soil", 0.3)
BLONDE = mix("gold", "wood_light", 0.5)
GINGER = mix("terracotta", "amber", 0.2)
DEEP = mix("skin_deep", "skin_tan", 0.22)
JEANS = darken("blue", 0.3)


def worn(hat, tilt, height):
    """Pushes a hat back on the head, so that it leaves the face clear from above."""
    return hat.move(y=height).rotate(x=-tilt)


def straw_hat():
    straw = mix("sand", "gold", 0.45)
    profile = [(0.36, 0), (0.62, 0.03), (0.62, 0.065), (0.39, 0.05), (0.37, 0.15), (0.28, 0.29), (0, 0.34)]
    hat = lathe(profile, [darken(straw), straw, straw, "leaf", straw, lighten(straw)], 14, 55, OPEN)
    sprig = leaf(0.34, 0.2, "leaf", "lime", widths=(1, 0.8)).rotate(x=-60, y=70).move(0.33, 0.1, 0.1)
    return worn(hat + sprig, 21, 0.23)


def cap(colour, peak):
    dome = lathe([(0.45, 0), (0.41, 0.16), (0.25, 0.3), (0, 0.345)], colour, 12, 60, (True, False))
    bill = lathe([(0.27, 0), (0.28, 0.03), (0, 0.07)], peak, 8).scale(1.15, 1, 0.8).move(0, 0.02, 0.38)
    sprout = leaf(0.3, 0.2, peak, droop=60, widths=(0.9, 1)).rotate(x=-55, y=90).both_sides()
    return worn(dome + bill + sprout.rotate(x=20).move(0, 0.31, 0.08), 20, 0.16)


def visor():
    band = lathe([(0.49, 0), (0.47, 0.12), (0.38, 0.13)], ["white", "white"], 12, 60, OPEN)
    bill = lathe([(0.27, 0), (0.28, 0.03), (0, 0.07)], "leaf", 8).scale(1.25, 1, 0.95).move(0, 0.02, 0.44)
    return worn(band.scale(1, 1, 0.95) + bill, 14, 0.15)


def beanie(colour):
    profile = [(0.4, 0), (0.48, 0.01), (0.465, 0.12), (0.42, 0.13), (0.29, 0.32), (0, 0.39)]
    hat = lathe(profile, ["cream", "cream", "cream", colour, colour], 10, 60, OPEN)
    return worn(hat + sphere(0.11, "cream", 6, 4).move(y=0.45), 25, 0.14)


def top_hat():
    felt = darken("violet", 0.25)
    profile = [(0.28, 0), (0.45, 0.02), (0.45, 0.05), (0.28, 0.05), (0.29, 0.17), (0.33, 0.42), (0.27, 0.43), (0, 0.44)]
    hat = lathe(profile, [felt, "gold", felt, "gold", felt, "gold", lighten(felt, 0.15)], 10, 50, OPEN)
    return worn(hat.scale(0.8), 24, 0.3)


def crown():
    def ring(radius, low, high, flare=0):
        return [polar(radius, 36 * i, low) if i % 2 else polar(radius + flare, 36 * i, high) for i in range(10)]
    band = loft([ring(0.22, 0, 0), ring(0.22, 0.1, 0.3, 0.13), ring(0.15, 0.06, 0.06), [polar(0, 0, 0.17)]],
                ["gold", "gold", "red"], 30, OPEN)
    return worn((band + sphere(0.05, "teal", 4, 2, 0).move(0, 0.12, 0.26)).scale(1.05), 14, 0.34)


def headphones():
    cup = lathe([(0.15, 0), (0.15, 0.08), (0, 0.13)], ["white", "teal"], 8, 50, OPEN)
    band = tube([on_head(90, rise, 0.115) for rise in range(6, 175, 24)], 0.045, "white", 4, 100, OPEN)
    return cup.rotate(z=-90).move(0.42, -0.03, 0).both_sides() + band


def glasses(colour):
    rim = torus(0.115, 0.018, colour, 8, 3).rotate(x=90, y=18).move(*on_head(22, 0, 0.025))
    bridge = tube([on_head(-7, 3, 0.03), on_head(7, 3, 0.03)], 0.015, colour, 3, 180, OPEN)
    return raised(rim.both_sides() + bridge)


def sunglasses():
    lens = (decal(oval(19, 14), "gold", 20, 1, 0.02)
            + decal(oval(15, 10.5), darken("violet", 0.7), 20, 1, 0.03))
    glints = join(decal([(-3, -5), (0, -5), (4, 5), (1, 5)], "sky", turn, 2, 0.04) for turn in (-22, 18))
    return raised(lens.both_sides() + glints)


def moustache(colour):
    path = [on_head(turn, rise, 0.015) for turn, rise in ((0, -10), (12, -13), (29, -9))]
    return raised(tube(path, [0.02, 0.038, 0], colour, 4, 180, OPEN).both_sides())


def bun(colour, radius=0.19):
    return sphere(radius, colour, 8, 5).move(*on_head(180, 62, 0.14))


def tail(colour, ribbon, turn, rise):
    """A bunch of hair that springs from the head and hangs."""
    path = [(0, 0, -0.04), (0, 0, 0.09), (0, -0.12, 0.15), (0, -0.28, 0.14), (0, -0.42, 0.17)]
    bunch = tube(path, [0.06, 0.11, 0.125, 0.09, 0], colour, 7, 180, OPEN)
    tie = sphere((0.11, 0.11, 0.05), ribbon, 6, 3).move(z=0.03)
    return (bunch + tie).rotate(y=turn).move(*on_head(turn, rise, 0.04))


def quiff(colour):
    lock = blob((0.24, 0.12, 0.17), lighten(colour, 0.08), sides=7, rings=4)
    return lock.rotate(z=-10).move(*on_head(-8, 54, 0.05))


def curls(colour):
    places = [(0, 55), (50, 46), (-50, 46), (100, 30), (-100, 30), (150, 20), (-150, 20), (125, 66),
              (-125, 66), (180, 45)]
    curl = sphere(0.2, lighten(colour, 0.07), 7, 4)
    mop = join(curl.rotate(x=90 - rise, y=turn).move(*on_head(turn, rise, -0.02)) for turn, rise in places)
    top = lathe([(0.24, 0.35), (0, 0.46)], colour, 6, 180, OPEN)
    return top + mop.without(lambda centre, _: centre.length < 0.34)


def shirt_front(colour):
    return panel([(0.76, 2), (0.92, 18), (1.08, 34), (1.17, 44)], colour)


def bow_tie(colour):
    return bow(0.13, colour).move(*on_torso(0, 1.05, 0.04))


def buttons(colour, turn=0):
    return join(stud(0.032, colour, turn, y) for y in (0.79, 0.9))


def collar(colour):
    return lathe([(0.275, 1.03), (0.16, 1.18)], colour, 10, 70, OPEN).scale(1, 1, 0.86)


def neckerchief(colour):
    knot = panel([(0.9, 1), (1.08, 42)], colour, lift=0.056)
    return knot + lathe([(0.27, 1.07), (0.25, 1.14), (0.12, 1.2)], colour, 10, 70, OPEN).scale(1, 1, 0.92)


def dyes(skin, locks, clothes, accent):
    """Marks the colours that the game may change for each customer."""
    return dyed(skin, SKIN), dyed(locks, HAIR), dyed(clothes, CLOTHES), dyed(accent, ACCENT)


def body(*parts):
    return join(parts).bind(spine_weights)


def player(skin="skin_fair", locks=mix("wood_dark", "wood", 0.4)):
    return (head(skin, TOUSLED, face(skin, locks), ears(skin), hair(TOUSLED, locks, up_to=50), straw_hat())
            + body(torso("white", "blue"), apron("blue"), neckerchief("red"))
            + arms(skin, "white", False) + legs("blue", "leaf"))


def cashier(skin="skin_fair", locks=mix("wood_dark", "red", 0.35)):
    return (head(skin, PARTED, face(skin, locks), hair(PARTED, locks), visor(), tail(locks, "leaf", 180, 38))
            + body(torso("white", "leaf"), skirt("leaf", "white"), bow_tie("red"),
                   (strap(30, "leaf") + strap(152, "leaf")).both_sides())
            + arms(skin, "white", False) + legs(skin, "white", 0.085))


def employee(skin="skin_tan", locks="soil"):
    return (head(skin, SHORT, face(skin, locks), ears(skin), hair(SHORT, locks, 0.03, 45),
                 cap(mix("leaf", "lime", 0.2), "white"))
            + body(torso("white", "sand"), apron("leaf"))
            + arms(skin, "white", False) + legs("sand", "forest"))


def customer_1(skin="skin_fair", locks=BLONDE, dress="pink"):
    skin, locks, dress, shoes = dyes(skin, locks, dress, "red")
    return (head(skin, PARTED, face(skin, "wood"), hair(PARTED, locks),
                 tail(locks, dress, 100, 22).both_sides())
            + body(torso(dress, dress), skirt(dress, "white"), collar("white"))
            + arms(skin, dress, False) + legs(skin, shoes, 0.085))


def customer_2(skin=DEEP, locks=BLACK):
    skin, locks, top, jeans = dyes(skin, locks, "amber", JEANS)
    return (head(skin, SHORT, face(skin, locks), ears(skin), hair(SHORT, locks, 0.04, 70), curls(locks))
            + body(torso(top, jeans), stud(0.09, "white", 0, 0.92))
            + arms(skin, top, False) + legs(jeans, "white"))


def customer_3(skin="skin_fair", locks=lighten("stone", 0.35)):
    skin, locks, blouse, dress = dyes(skin, locks, "violet", darken("violet", 0.35))
    return (head(skin, PARTED, face(skin, "slate", False), hair(PARTED, locks), bun(locks), glasses("red"))
            + body(torso(blouse, "slate"), skirt(dress, blouse, 0.34, 0.38), shirt_front("cream"))
            + arms(skin, blouse, True) + legs(skin, "wood_dark", 0.085))


def customer_4(skin="skin_fair", locks=GINGER, stripes="blue", shorts="sand"):
    skin, locks, stripes, shorts = dyes(skin, locks, stripes, shorts)
    return (head(skin, SWEPT, face(skin, darken(locks)), ears(skin), hair(SWEPT, locks), quiff(locks))
            + body(torso("white", shorts, stripes))
            + arms(skin, stripes, False) + legs(shorts, "red"))


def customer_5(skin="skin_tan", locks=BLACK, dress="sky", trim="blue", ribbon="red"):
    skin, locks, dress, trim = dyes(skin, locks, dress, trim)
    knot = bow(0.2, ribbon).rotate(x=-50, y=30).move(*on_head(32, 52, 0.1))
    return (head(skin, BOB, face(skin, locks, False), hair(BOB, locks, 0.07), knot)
            + body(torso("white", dress), skirt(dress, trim),
                   panel([(0.76, 40), (1, 38)], dress, lift=0.026),
                   (strap(30, dress) + strap(152, dress)).both_sides())
            + arms(skin, "white", True) + legs("white", trim, 0.085))


def customer_6(skin="skin_tan", locks="wood_dark", wool="terracotta", coat="teal"):
    skin, locks, coat, wool = dyes(skin, locks, coat, wool)
    return (head(skin, SHORT, face(skin, locks), ears(skin), hair(SHORT, locks, 0.03, 40),
                 beanie(wool), moustache(locks))
            + body(torso(coat, "slate"), collar("cream"), buttons("cream"))
            + arms(skin, coat, True) + legs("slate", "wood_dark"))


# The figures above again, with other hair.


def customer_7(skin=DEEP, locks="soil", dress="amber"):
    skin, locks, dress, shoes = dyes(skin, locks, dress, "white")
    return (head(skin, BOB, face(skin, locks), hair(BOB, locks, 0.07), bun(locks, 0.17))
            + body(torso(dress, dress), skirt(dress, "white"), collar("white"))
            + arms(skin, dress, False) + legs(skin, shoes, 0.085))


def customer_8(skin="skin_tan", locks=BLACK, stripes="red", shorts=JEANS):
    skin, locks, stripes, shorts = dyes(skin, locks, stripes, shorts)
    # The curls hide the ears.
    return (head(skin, SHORT, face(skin, locks), hair(SHORT, locks, 0.04, 70), curls(locks))
            + body(torso("white", shorts, stripes))
            + arms(skin, stripes, False) + legs(shorts, "red"))


def customer_9(skin="skin_fair", locks=GINGER, dress="teal", trim="white"):
    skin, locks, dress, trim = dyes(skin, locks, dress, trim)
    return (head(skin, PARTED, face(skin, locks, False), hair(PARTED, locks), tail(locks, "white", 180, 40))
            + body(torso("white", dress), skirt(dress, trim),
                   panel([(0.76, 40), (1, 38)], dress, lift=0.026),
                   (strap(30, dress) + strap(152, dress)).both_sides())
            + arms(skin, "white", True) + legs("white", trim, 0.085))


def customer_10(skin="skin_fair", locks=BLONDE, coat="blue", scarf="red"):
    skin, locks, coat, scarf = dyes(skin, locks, coat, scarf)
    return (head(skin, SWEPT, face(skin, darken(locks)), ears(skin), hair(SWEPT, locks), quiff(locks),
                 glasses("ink"), moustache(locks))
            + body(torso(coat, "slate"), collar(scarf), buttons("cream"))
            + arms(skin, coat, True) + legs("slate", "wood_dark"))


def stole(colour):
    """A fur collar on the shoulders, which parts the head from the clothes when seen from above."""
    profile = [(0.3, 0.94), (0.45, 1.0), (0.46, 1.07), (0.33, 1.15), (0.17, 1.2)]
    fur = lathe(profile, [darken(colour, 0.1), colour, colour, lighten(colour, 0.3)], 12, 70, OPEN)
    return fur.scale(1, 1, 0.9)


def epaulette(colour):
    """A shoulder board that shows beside the head from above."""
    board = sphere((0.12, 0.05, 0.13), colour, 8, 4).rotate(z=-12)
    fringe = lathe([(0.125, 0), (0.13, -0.06), (0, -0.07)], darken(colour, 0.15), 8, 60, OPEN).rotate(z=-12)
    return (board + fringe.move(0.03, -0.005, 0)).move(0.36, 1.09, 0).both_sides()


def vip_1(skin="skin_fair", locks="white"):
    skin, locks, coat, trousers = dyes(skin, locks, darken("blue", 0.45), "ink")
    return (head(skin, SHORT, face(skin, "stone", False), ears(skin), hair(SHORT, locks, 0.04, 62), top_hat(),
                 moustache(locks))
            + body(torso(coat, trousers), shirt_front("white"), collar("white"), bow_tie("gold"),
                   buttons("gold", 30).both_sides(), epaulette("gold"))
            + arms("white", coat, True) + legs(trousers, "gold"))


def vip_2(skin="skin_tan", locks=mix("wood_dark", "red", 0.2)):
    skin, locks, gown, fur = dyes(skin, locks, darken("violet", 0.1), "white")
    return (head(skin, BOB, face(skin, locks, False), hair(BOB, locks, 0.07), bun(locks, 0.17), crown())
            + body(torso(gown, gown), skirt(gown, "gold", 0.3, 0.38), stole(fur), stud(0.06, "gold", 0, 0.92))
            + arms("white", gown, True) + legs("white", "gold", 0.085))


def vip_3(skin=DEEP, locks=BLACK):
    skin, locks, jacket, trousers = dyes(skin, locks, "gold", "violet")
    return (head(skin, SWEPT, face(skin, BLACK), hair(SWEPT, locks), quiff(locks), sunglasses(), headphones())
            + body(torso(jacket, trousers), shirt_front("ink"), collar("ink"))
            + arms(skin, jacket, True) + legs(trousers, "white"))


for person in (player, cashier, employee, customer_1, customer_2, customer_3, customer_4, customer_5,
               customer_6, customer_7, customer_8, customer_9, customer_10, vip_1, vip_2, vip_3):
    save_skinned(f"people/{person.__name__}", person(), SKELETON, budget=1200, shade=0.28)
