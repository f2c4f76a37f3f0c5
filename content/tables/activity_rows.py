"""The activities' rows: the advert ticket, which the rewarded adverts spend in place of watching one. `add` puts
it into the tables that rows.py builds."""

TICKETS = [
    (88, "观影券", "🎟️", 1, 3, "领取广告奖励时可以代替观看一次广告。"),
]


def add(t, item, award, award_text):
    t["ItemBase"] += [item(i, n, e, ty, q, d, sell=0, got=("活动", "ACTIVITY")) for i, n, e, ty, q, d in TICKETS]
