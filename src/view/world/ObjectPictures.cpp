/*
 * Builds the picture of a world object and, for some kinds, a plate to go with it, and hands both
 * over unplaced in a Drawing. draw picks the builder by oid; the builders read the rules, the
 * texts and the stores, and compare the object's uid with the player's to choose between own,
 * allied and foreign looks. What they read is fixed at drawing time, so a change in a store shows
 * after the next draw.
 */
#include "view/world/ObjectPictures.h"

#include "config/WorldUtil.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/effect/Bird.h"
#include "view/effect/CenterBurning.h"
#include "view/fish/Fish.h"
#include "view/monster/Monster.h"
#include "view/parts/PictureNames.h"

#include <cmath>

namespace vz {

namespace {

constexpr const char* SYSTEM_FONT = "fonts/Lato-Bold.ttf";
constexpr double LABEL_SIZE = 18;
constexpr Vec2 MONSTER_PLATE{0, -50};
constexpr Vec2 LEVEL_PLATE{50, -30};
constexpr Vec2 PORT_PLATE{0, -80};
constexpr Vec2 OTHERS_NAME{0, -100};
constexpr Vec2 SHIELD{0, 100};
// In the castle picture's own coordinates, as the fire is its child; the plate offsets above are
// added to the object's position or set within its plate.
constexpr Vec2 CASTLE_FIRE{360, 250};
constexpr int CASTLE_FIRE_Z = 10;

} // namespace

ObjectPictures::ObjectPictures(Client& client) : client_(client), stores_(client.stores()) {}

// Returns nothing for an unknown oid, and for a monster or port without its rule row; ObjectLayer
// then leaves the tile empty.
std::optional<ObjectPictures::Drawing> ObjectPictures::draw(const WorldObject& object) {
    switch (object.oid) {
    case world::OBJECT_CASTLE: return castle(object);
    case world::OBJECT_CAGE: return cage(object);
    case world::OBJECT_METAL: return resourcePoint(object, "world/resource_metal.png");
    case world::OBJECT_OIL: return resourcePoint(object, "world/resource_oil.png");
    case world::OBJECT_CAMP: return Drawing{sprite("world/camp.png"), nullptr, {}};
    case world::OBJECT_MONSTER_1: return monster(object);
    case world::OBJECT_DRIFT_1: return Drawing{sprite("world/drift_1.png"), nullptr, {}};
    case world::OBJECT_RUINS: return Drawing{sprite("world/ruins.png", {0.5, 0.38}), nullptr, {}};
    case world::OBJECT_PORT: return port(object);
    default: return std::nullopt;
    }
}

std::unique_ptr<Sprite> ObjectPictures::sprite(const std::string& picture, Vec2 anchor) {
    auto made = std::make_unique<Sprite>(client_.engine().textures().picture(picture));
    made->setAnchor(anchor);
    return made;
}

std::unique_ptr<Node> ObjectPictures::levelLabel(const std::string& text, double skew) {
    auto label = std::make_unique<Label>(client_.engine().fonts(), SYSTEM_FONT, LABEL_SIZE, text);
    label->setAnchor({0.5, 0.5});
    label->setSkew({0, skew});
    return label;
}

ObjectPictures::Drawing ObjectPictures::castle(const WorldObject& object) {
    const bool own = isOwn(object);
    auto picture = own ? sprite("world/castle.png", {0.5, 0.52}) : sprite("world/castle_other.png", {0.5, 0.46});
    auto plateBg = sprite("world/label_level_city.png");
    plateBg->setPosition({435, 210});
    plateBg->setSkew({0, 8});
    const Size plateSize = plateBg->contentSize();
    // The player's own level comes from the user store, so it can be ahead of the level in the
    // world record; other castles have the record alone.
    auto level = levelLabel(std::to_string(own ? stores_.user().getCastleLevel() : object.lv), 10);
    level->setName("txt_level");
    level->setPosition({plateSize.width * 0.5 - 3, plateSize.height * 0.5 + 4});
    plateBg->addChild(std::move(level));
    // Other castles' plates stay unnamed, so a search for this name finds the player's plate.
    if (own) plateBg->setName("levelBg");
    picture->addChild(std::move(plateBg), 5);
    if (!own) dressOthersCastle(*picture, object);

    // Holds the name and the shield, which so end up above every object. The player's own castle
    // has no name here, and without protection its plate is an empty node.
    auto plate = std::make_unique<Node>();
    if (!own) plate->addChild(othersName(object)).setPosition(OTHERS_NAME);
    if (world::castleProtected(static_cast<int>(object.value))) {
        plate->addChild(sprite("world/shield.png")).setPosition(SHIELD);
    }
    // The fire is added to the picture and not to the plate, so it stays below the labels and
    // shares the castle's depth.
    burn(*picture, object);
    return {std::move(picture), std::move(plate), {}};
}

void ObjectPictures::dressOthersCastle(Sprite& castle, const WorldObject& object) {
    // Two levels share a building picture: 1 and 2 give stage 1, 3 and 4 give 2, 23 and 24 give
    // 12. Higher levels stay at 12, and a level of 0 is raised to stage 1 below.
    const int stage = object.lv > 24 ? 12 : (object.lv + 1) / 2;
    castle.addChild(sprite(buildingPicture(1, std::max(stage, 1)), {0.5, 0})).setPosition({306, 110});
    castle.addChild(sprite("world/castle_cloud.png", {0.5, 0.46})).setPosition({330, 180});
    auto& flock = castle.addChild(Bird::createGroup(client_.engine()));
    // Hidden at first, because flyBirds waits some seconds before it fades the flock in.
    flock.setOpacity(0);
    flyBirds(flock);
}

// Flies the flock past once and then calls itself, with a new direction and pause each time. The
// action keeps this object and the flock by address, so both must outlive it.
void ObjectPictures::flyBirds(Node& flock) {
    Random& random = client_.engine().random();
    const bool eastward = random.between(0, 1) == 0;
    // The flock is mirrored for the eastward flight, and each direction has its own starting
    // point.
    flock.setScale(eastward ? -1 : 1, 1);
    flock.setPosition(eastward ? Vec2{200, 200} : Vec2{500, 200});
    const Vec2 flight = eastward ? Vec2{300, 150} : Vec2{-300, 150};
    // The fades and the pause between them take 9 of the 13 seconds of flight, so the flock is out
    // of sight well before the next pass sets it back to a starting point.
    flock.run(sequence(delay(random.between(3, 10)),
                       spawn(moveBy(13, flight), sequence(fadeIn(0.5), delay(8), fadeOut(0.5))),
                       call([this, &flock] { flyBirds(flock); })));
}

void ObjectPictures::burn(Sprite& castle, const WorldObject& object) {
    const std::int64_t now = stores_.system().getServerTime();
    // The same test as in ObjectLayer::announceCastle, which starts the music; the two must agree,
    // or the player's castle would burn in silence or sound without flames.
    if (!world::castleBurning(static_cast<int>(object.value), object.mid, now)) return;
    castle.addChild(CenterBurning::create(client_.engine()), CASTLE_FIRE_Z).setPosition(CASTLE_FIRE);
}

std::unique_ptr<Node> ObjectPictures::othersName(const WorldObject& object) {
    std::string name = object.nick.value_or("");
    // With the short name ABC and the nick Tom the plate reads (ABC)Tom. Without an alliance, or
    // with one the store does not know, the nick stands alone; a missing nick counts as empty.
    if (object.aid && *object.aid > 0) {
        if (const AllianceSummary* alliance = stores_.alliance().getAllianceInfoByAid(*object.aid)) {
            name = "(" + alliance->shortName + ")" + name;
        }
    }
    auto plate = client_.layouts().loadNode("layout/Node_OthersName");
    plate->widget<Label>("txt_name").setText(std::move(name));
    plate->widget<ImageView>("img_nation").setPicture(flagPicture(object.flag.value_or(0)));
    return plate;
}

std::optional<ObjectPictures::Drawing> ObjectPictures::cage(const WorldObject& object) {
    const char* picture = isOwn(object)    ? "world/cage_self.png"
                          : isAlly(object) ? "world/cage_ally.png"
                                           : "world/cage_other.png";
    auto drawing = sprite(picture);
    // The fish swims between 90 and 170 points across the cage, on a path of its own.
    const FishRow* kind = object.fish ? client_.rules().fishes.find(object.fish->fid) : nullptr;
    // Stays null for an empty cage or a fish without a rule row, and ObjectLayer then skips the
    // cage's icons.
    Fish* fish = nullptr;
    if (kind != nullptr) {
        fish = &drawing->addChild(Fish::create(client_.engine(), kind->ani));
        fish->setPosition({170, 70});
        fish->playRandom(20, 80);
    }
    // The picture owns the fish. Moving the picture's pointer does not move the node, so the plain
    // pointer stays good for as long as the picture lives.
    return Drawing{std::move(drawing), nullptr, {}, fish};
}

ObjectPictures::Drawing ObjectPictures::resourcePoint(const WorldObject& object, const char* picture) {
    auto point = sprite(picture);
    // A uid of 0 means that nobody holds the point, and no flag is drawn. The flag is a child of
    // the picture, so it shares the scale ObjectLayer sets on it.
    if (object.uid > 0) {
        const char* flag = isOwn(object)    ? "world/occupy_self.png"
                           : isAlly(object) ? "world/occupy_ally.png"
                                            : "world/occupy_other.png";
        auto& occupant = point->addChild(sprite(flag, {0.5, 0}));
        occupant.setScale(1.5);
        occupant.setPosition({112, 140});
    }
    auto plate = sprite("world/label_level_bg.png");
    plate->addChild(levelLabel(std::to_string(object.lv), 15)).setPosition({28, 29});
    return {std::move(point), std::move(plate), LEVEL_PLATE};
}

std::optional<ObjectPictures::Drawing> ObjectPictures::monster(const WorldObject& object) {
    // A monster's level is also the key of its rule row.
    const MonsterRow* row = client_.rules().monsters.find(object.lv);
    if (row == nullptr) return std::nullopt;
    auto view = Monster::get(client_.engine(), row->animation);
    // Checked before the plate is loaded, so a monster without a view leaves no plate behind.
    if (!view) return std::nullopt;
    auto plate = client_.layouts().loadNode("layout/Node_WorldMonsterName");
    auto& background = plate->widget<ImageView>("img_bg");
    plate->widget<Label>("txt_monsterLevel").setText(std::to_string(object.lv));
    auto& name = plate->widget<Label>("txt_monsterName");
    name.setText(std::string(client_.texts().get(row->name)));
    // Must follow setText, since the width is measured from the name: a name 120 wide gives a
    // background of 200. The height is kept.
    background.setContentSize({name.contentSize().width + 80, background.contentSize().height});
    return Drawing{std::move(view), std::move(plate), MONSTER_PLATE};
}

std::optional<ObjectPictures::Drawing> ObjectPictures::port(const WorldObject& object) {
    // Ports are keyed by the tile id of their anchor, the same key MarchTip uses to name a
    // voyage's port.
    const PortRow* row = client_.rules().ports.find(static_cast<int>(world::getId(object.x, object.y)));
    if (row == nullptr) return std::nullopt;
    auto picture = sprite("world/port_" + row->animations + ".png");
    picture->setScale(0.8);
    auto plate = sprite("ui/bg_resource.png");
    const Size size = plate->contentSize();
    auto& name = plate->addChild(std::make_unique<Label>(client_.engine().fonts(), SYSTEM_FONT, 24,
                                                         std::string(client_.texts().get(row->name))));
    name.setAnchor({0.5, 0.5});
    // The label is anchored at its middle, so half the plate's size centres names of any length.
    name.setPosition({size.width / 2, size.height / 2});
    name.setColor({0, 0, 0});
    return Drawing{std::move(picture), std::move(plate), PORT_PLATE};
}

bool ObjectPictures::isOwn(const WorldObject& object) const {
    // Without the test for 0, objects that belong to nobody would count as the player's while the
    // user's uid is still 0.
    return object.uid != 0 && stores_.user().getUid() == object.uid;
}

// Callers ask isOwn first, so the player's own look wins whatever the alliance store says of the
// player's uid.
bool ObjectPictures::isAlly(const WorldObject& object) const {
    return stores_.alliance().isAlly(object.uid);
}

} // namespace vz
