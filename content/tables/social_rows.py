"""The social features' rows: the level from which a player may talk in chat, whisper and use the horn. `add` puts
them into the tables that rows.py builds."""

# The level needed to send chat lines, private lines and horn messages.
CAN_TALK_LEVEL = 10


def add(t):
    t["FuncMall"] += [{"name": "CANTALK", "buyType": 0, "price": CAN_TALK_LEVEL, "extra": ""}]
