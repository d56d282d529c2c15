#include "support/System.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    support::bypassProxies();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
