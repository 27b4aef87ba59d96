/*
 * Fills a lord's mailbox with finished reports and one letter, dated back from the present.
 * writePastMail() sets up two participants, the invented corsair and the lord himself, and hands
 * each mail to keep(), which stamps it and appends it. Nothing changes on the sea: the battles,
 * scouts and finds exist only in the mails. The lord's castle, alliance and level must be set
 * beforehand, since the reports copy them.
 */
#include "server/StartKit.h"

namespace vz {

namespace {

/// Another lord of the sea, as the reports of months gone by remember him.
const ReportLord CORSAIR{.uid = 0, .aid = 0, .head = 3, .nick = "Corsair Vell", .lv = 12};

// Takes the mail by value and moves it in once it is stamped. An age of 0 leaves it unread, while
// an older one counts as read: an age of 7200 dates it two hours back with read_status 1.
MailRecord& keep(GameState& state, Lord& lord, MailRecord mail, std::int64_t age) {
    mail.id = state.newId();
    mail.time = state.now() - age;
    mail.read_status = age > 0 ? 1 : 0;
    lord.mails.push_back(std::move(mail));
    return lord.mails.back();
}

} // namespace

void writePastMail(GameState& state, Lord& lord) {
    const UserRecord& user = lord.user;
    // The constant has no position, so a copy gets one relative to the castle: for a castle at
    // (100, 100) the corsair sits at (114, 91).
    ReportLord corsair = CORSAIR;
    corsair.x = lord.castle.x + 14;
    corsair.y = lord.castle.y - 9;
    const ReportLord self{.uid = user.uid,
                          .aid = user.aid,
                          .head = user.head,
                          .nick = user.nick,
                          .lv = user.castleLevel,
                          .x = lord.castle.x,
                          .y = lord.castle.y};
    // Sorted oldest first, as a lord's mail is kept.
    MailContent seen{.lord = corsair, .seen = {.food = 184000, .stone = 96500, .metal = 41200, .oil = 12800}};
    // The title repeats sums of the details and has to change with them: 2200 + 1400 + 900 + 600 +
    // 300 gives the army of 5400, and the four stores add up to 334500.
    keep(state, lord,
         {.type = 3,
          .sub_type = 301,
          .title = {.army = 5400, .resource = 334500},
          .content = seen,
          .mail = MailDetail{.content = seen,
                             .army_scout = {{8001, 2200}, {8002, 1400}, {8011, 900}, {8021, 600}, {8031, 300}}}},
         3 * 86400);
    keep(state, lord, {.type = 3, .sub_type = 302, .content = MailContent{.lord = corsair}}, 2 * 86400);
    const MailContent raid{.attacker = corsair,
                           .defencer = self,
                           .resource = ResourceAmounts{.food = 12000, .stone = 8000, .metal = 2500, .oil = 900}};
    // The title takes the defender's side: kill 640 is 420 + 220 and lost 1100 is 800 + 300, both
    // summed over army_defencer.
    keep(state, lord,
         {.type = 3,
          .sub_type = 309,
          .title = {.kill = 640, .lost = 1100},
          .content = raid,
          .army_attacker = {{.aid = 8011, .kill = 500, .lost = 300, .wound = 120, .rest = 1580},
                            {.aid = 8021, .kill = 140, .lost = 60, .wound = 40, .rest = 700}},
          .army_defencer = {{.aid = 8001, .kill = 420, .lost = 800, .wound = 320, .rest = 1880},
                            {.aid = 8002, .kill = 220, .lost = 300, .wound = 0, .rest = 1500},
                            {.aid = 8041}}},
         86400 + 3600);
    keep(state, lord,
         {.type = 3, .sub_type = 304, .title = {.nick = corsair.nick}, .content = MailContent{.lord = corsair}}, 7200);
    const int x = lord.castle.x;
    const int y = lord.castle.y;
    keep(state, lord, {.type = 5, .sub_type = 500, .title = {.x = x + 7, .y = y + 2, .res = {{"food", 42000}}}},
         2 * 86400);
    keep(state, lord,
         {.type = 5, .sub_type = 500, .title = {.x = x - 5, .y = y + 6, .res = {{"metal", 8200}, {"2026", 2}}}}, 3600);
    keep(state, lord,
         {.type = 6,
          .sub_type = 601,
          .title = {.lv = 3,
                    .x = x + 3,
                    .y = y - 8,
                    .first_kill = true,
                    .reward = {{.gid = 2001, .num = 2}},
                    .power = 120,
                    .total = 900,
                    .wound = 40,
                    .rest = 850}},
         86400);
    keep(state, lord,
         {.type = 6,
          .sub_type = 602,
          .title = {.lv = 5, .x = x - 6, .y = y - 3, .power = 310, .total = 700, .wound = 210, .rest = 320}},
         1800);
    keep(state, lord,
         {.type = 7,
          .sub_type = 700,
          .title = {.x = x + 4, .y = y + 1, .nick = corsair.nick, .head = corsair.head, .yield = {.food = 1230}}},
         900);
    // The age of 0 makes this letter the one unread mail.
    keep(state, lord,
         {.type = 1,
          .sub_type = 100,
          .title = {.text = "Parley at dawn"},
          .mail = MailDetail{.content = {.text = "Admiral,\nmy ships will keep to the northern reefs if yours keep "
                                                 "to the south. Let the fish cages be.\n\nVell"}}},
         0);
}

} // namespace vz
