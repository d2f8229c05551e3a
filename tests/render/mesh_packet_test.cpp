#include <gtest/gtest.h>

#include "object/model/mesh.h"
#include "render/mesh/mesh_packet.h"

namespace {

// The register values of the console's own packets, alpha-test fields included, even where the test is off.
TEST(MeshPacket, AnUnlitMeshTestsAlphaAndDepthAsItsFlagsSay) {
    const struct {
        Flags<MeshFlag> flags;
        u64 test;
    } cases[] = {
        {{}, 0x507fd},
        {MeshFlag::Blended, 0x5001d},
        {MeshFlag::NoAlphaTest, 0x5001c},
        {MeshFlag::Blended | MeshFlag::NoAlphaTest, 0x5001d},
        {MeshFlag::NoDepthTest, 0x307fd},
        {MeshFlag::NoAlphaTest | MeshFlag::NoDepthTest, 0x3001c},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.flags.word());
        EXPECT_EQ(gs::bits(UnlitMeshTest(each.flags)), each.test);
    }
}

}  // namespace
