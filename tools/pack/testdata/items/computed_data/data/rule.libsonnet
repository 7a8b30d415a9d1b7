{ square(n):: n * n }
