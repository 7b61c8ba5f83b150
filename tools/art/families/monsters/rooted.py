"""The frame of the creatures, which all stand in a mound of earth, sprout from it and wilt back into it."""
from .features import mound, shadow
from .puppet import Move, Part, Puppet, sized, squash


class Rooted(Puppet):
    """Its parts hang on "figure". `swaying` and `wilted` are poses that lie over the one at rest."""

    def __init__(self, radius, parts, rest=None):
        super().__init__([shadow(radius * 1.2), Part("figure"), *parts, Part("earth", shapes=mound(radius))], rest)

    def pose(self, **moves):
        return {**self.rest, **moves}

    def life(self, swaying, wilted):
        """The clips "sprout", "idle" and "die"."""
        def sprouting(figure, earth=Move()):
            return self.pose(figure=figure, earth=earth, shadow=earth)

        def dying(figure, earth=Move()):
            return {**sprouting(figure, earth), **wilted, "shows": "out"}

        hidden = sized(0.01)
        return {
            "sprout": self.clip((0, sprouting(hidden, hidden), "out"), (0.2, sprouting(hidden, Move(tall=1.5))),
                                (0.35, sprouting(sized(0.2)), "out"), (0.55, sprouting(squash(1.3))),
                                (0.72, sprouting(squash(0.86))), (0.95, self.rest)),
            "idle": self.clip((0, self.rest), (0.6, self.pose(**swaying)), (1.2, self.rest)),
            "die": self.clip((0, self.pose(shows="out"), "out"), (0.12, self.pose(figure=squash(1.18), shows="out"), "in"),
                             (0.5, dying(squash(0.8))), (0.8, dying(squash(0.76)), "in"),
                             (1.3, dying(Move(wide=0.7, tall=0.1), sized(0.7))), fades=True),
        }

    def strike(self, length, lands, wind_up, blow):
        """An attack whose event "ATK" is at the time `lands`."""
        coiled, struck = self.pose(**{"shows": "rage", **wind_up}), self.pose(**{"shows": "rage", **blow})
        return self.clip((0, self.rest), (lands * 0.6, coiled), (lands - 0.1, coiled, "in"), (lands, struck, "out"),
                         (lands + 0.14, {**struck, "shows": "rage"}), (length, self.rest), events=[(lands, "ATK")])
